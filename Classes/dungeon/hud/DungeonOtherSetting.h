#pragma once

#include <span>

#include "dungeon/hud/PauseScreen.h"

/// The three play modes: speed, pad and summon effects. Each change is saved at once.
class DungeonOtherSetting : public PauseScreen {
public:
    static DungeonOtherSetting* create() { return make<DungeonOtherSetting>(); }
    void onEnter() override;

    void refreshMenu();

private:
    /// There is a caption for each value of the mode.
    void addModeButton(std::span<const char* const> captions, int mode, float y, void (*change)());
};
