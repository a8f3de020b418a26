/*
 * Adds the grey band on entry; addCloseButton hangs its button on that band, so it must run after
 * onEnter.
 */
#include "dungeon/hud/PauseScreen.h"

#include "dungeon/hud/DialogParts.h"

void PauseScreen::onEnter() {
    FloorDialog::onEnter();
    frame = addBand(kFadeSeconds);
    frame->setColor({230, 230, 230});
}

void PauseScreen::addCloseButton() {
    Qv::addButton(frame, menu, DialogParts::kCloseButton, At::top(-140, -80, 1), 0, [this] {
        QvAudio::playSound(Sound::Cancel);
        fadeAway(kFadeSeconds);
    });
}
