/*
 * Moves one endless blink from cell to cell, holding cell and action weakly, so that a destroyed
 * cell needs no cleaning up.
 */
#include "flow/hub/BlinkingSelection.h"

#include "frame/QvAudio.h"

void BlinkingSelection::select(Node* cell) {
    if (selected) {
        selected->stopAction(blinking);
        // The blink may stop halfway, which would leave the cell dimmed.
        selected->setOpacity(255);
    }
    selected = cell;
    if (!cell) return;
    blinking = cell->runAction(
        act::forever(act::sequence({act::fadeTo(rhythm.fadeSeconds, rhythm.lowOpacity),
                                    act::fadeIn(rhythm.returnSeconds), act::delay(rhythm.pauseSeconds)})));
}

bool BlinkingSelection::toggle(Node* cell) {
    const bool selects = cell != get();
    QvAudio::playSound(selects ? Sound::Tap : Sound::Cancel);
    select(selects ? cell : nullptr);
    return selects;
}
