/*
 * Fades in the list or the empty sign, and adds the fade time to the entry delay.
 */
#include "dungeon/quest/QuestChoiceScreen.h"

void QuestChoiceScreen::showChoices(Size cellSize, float delay) {
    if (scrollMenuCount() == 0) {
        Qv::fadeIn(addEmptySign(), 0.1f);
    } else {
        addList(rightColumn(cellSize))->reveal(kFadeSeconds);
    }
    MainLayers::onEnterAnimation(delay + kFadeSeconds);
}
