#pragma once

#include "flow/hub/MainLayers.h"

/// The shrine's entry screen, where the tutorial ends. The screens behind it rely on its sounds and its sheet.
class LotteryMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "雙子狐神社"; }
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;

private:
    /// False when the closing talk cannot be opened, so that nothing would end the tutorial.
    bool startTutorialTalk(int step);
    void addLaterEntries();
};
