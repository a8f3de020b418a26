#pragma once

#include "dungeon/hud/FloorDialog.h"

/// Asks, on the stairs, whether to go down. Set the functions before the dialog is added.
class DungeonNext : public FloorDialog {
public:
    static DungeonNext* create() { return make<DungeonNext>(); }
    void onEnter() override;

    void startAction();
    /// Suspends the run at the next floor, on the device and on the server.
    void startPause();
    void startClose();

    std::function<void()> onNext;
    /// Runs again before each resent request.
    std::function<void()> onNextAndPause;
    /// The player stays on this floor.
    std::function<void()> onClose;

private:
    void addQuestion();
    void addAnswers();
    void answer(int sound, const std::function<void()>& function);
    void onPauseAnswer(int code);
};
