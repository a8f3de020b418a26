#include "dungeon/quest/QuestChoiceScreen.h"

void QuestChoiceScreen::showChoices(Size cellSize, float delay) {
    constexpr int kTouchTimer = 0;
    if (scrollMenuCount() == 0) {
        Qv::fadeIn(addEmptySign(), 0.1f);
    } else {
        addList(rightColumn(cellSize));
        Qv::fadeIn(scrollList, kFadeSeconds);
        scrollList->setTouchEnable(false);
        const auto takeTouches = [this] { scrollList->setTouchEnable(true); };
        Qv::addSchedule(this, kFadeSeconds, takeTouches, kTouchTimer);
    }
    MainLayers::onEnterAnimation(delay + kFadeSeconds);
}
