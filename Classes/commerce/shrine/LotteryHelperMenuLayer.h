#pragma once

#include "flow/hub/MainLayers.h"

/// The menu of the helper spirits' screens.
class LotteryHelperMenuLayer : public SideMenuScreen {
public:
    void onEnter() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "付喪神"; }
};
