#pragma once

#include "dungeon/hud/FloorDialog.h"

/// A screen that opens on the band above the pause menu.
class PauseScreen : public FloorDialog {
public:
    void onEnter() override;

protected:
    static constexpr float kFadeSeconds = 0.1f;

    void addCloseButton();

    Sprite* frame = nullptr;
};
