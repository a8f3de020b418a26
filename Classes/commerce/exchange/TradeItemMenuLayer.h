#pragma once

#include "flow/hub/MainLayers.h"

/// The choice between the limited-time and the normal exchange.
class TradeItemMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "道具交換"; }
};
