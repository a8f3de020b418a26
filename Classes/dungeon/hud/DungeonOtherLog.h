#pragma once

#include "dungeon/hud/PauseScreen.h"

/// The whole log of the floor, newest entry first.
class DungeonOtherLog : public PauseScreen {
public:
    static DungeonOtherLog* create() { return make<DungeonOtherLog>(); }
    void onEnter() override;

private:
    void addList();
};
