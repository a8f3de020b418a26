#pragma once

#include "dungeon/hud/FloorDialog.h"

/// Ends a run that went well: a clear, a rescue or an escape, as the floor's play state says.
class DungeonSuccess : public FloorDialog {
public:
    static DungeonSuccess* create() { return make<DungeonSuccess>(); }
    void onEnter() override;

    void startAction();
    /// Reports the rescue, and then opens the result.
    void startRescueSuccess();

private:
    void addButton();
    void addOutcome();
    void proceed();
    void onRescueAnswer(int code);
};
