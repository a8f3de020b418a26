#pragma once

#include "flow/hub/MainLayers.h"

/// The ways to find a player who waits for rescue, and the players who came to this one's.
class RescueMenuLayer : public SideMenuScreen {
public:
    static RescueMenuLayer* create() { return make<RescueMenuLayer>(); }
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "救援任務"; }
};
