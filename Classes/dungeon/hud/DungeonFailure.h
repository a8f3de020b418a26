#pragma once

#include "dungeon/hud/FloorDialog.h"

/// The choice after a defeat: to continue on the spot, to ask other players for rescue, or to give up.
class DungeonFailure : public FloorDialog {
public:
    static DungeonFailure* create() { return make<DungeonFailure>(); }
    void onEnter() override;

    void startAction();
    void startContinie();
    void startRescue();
    void startFailure();

private:
    void addButtons();
    void offerFreeContinue();
    void offerPaidContinue();
    void offerRescue();
    void offerGivingUp();
    void onContinueAnswer(int code);
    void onRescueAnswer(int code);
    /// What an alert runs to let the player choose again.
    std::function<void()> chooseAgain();
    /// A revival and a purchase of koban both bring the server's player record, whose purse is that of the last report.
    void restorePurse() const;

    int purse = 0;
    bool busy = true;  ///< A choice is being handled, and the buttons do nothing.
};
