#pragma once

#include "flow/hub/MainLayers.h"

/// The player market's entry screen.
class MarketMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "市場"; }
};
