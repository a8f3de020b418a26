#pragma once

#include "dungeon/rescue/StoppedRunDialog.h"

/// What becomes of a run that was suspended, or cut off when the game ended. It cannot be closed without a choice.
class TopRescueLayer : public StoppedRunDialog {
public:
    static TopRescueLayer* create() { return make<TopRescueLayer>(); }
    void onEnterAnimation(float delay) override;

    /// `asLeft` resumes with the character's gauges as they were; otherwise it is revived.
    void startContinie(bool asLeft);
    void startRescue();

private:
    void addCharacter();
    void addChoices();
    void offerPaidContinue();
    void offerRescue();
    void offerGivingUp();
    /// Has the hub wait for an alert, and gives what that alert runs to let the player choose again.
    std::function<void()> holdForAlert();
};
