#pragma once

#include "flow/hub/MainLayers.h"

/// The bathhouse, from which every run departs.
class QuestMenuLayer : public SideMenuScreen {
public:
    static QuestMenuLayer* create() { return make<QuestMenuLayer>(); }
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "zov澡堂"; }
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;

    /// Offers the bath, which is paid from the bank.
    void callApiBathTime();

private:
    /// Gives their number.
    int addEntries();
    /// Raises the alert, and gives true, while the player waits for a rescue.
    bool refuseWhileWaiting(const std::string& title, const std::string& message);
    void bathe();
};
