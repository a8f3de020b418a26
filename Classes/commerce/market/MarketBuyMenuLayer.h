#pragma once

#include "flow/hub/MainLayers.h"

/// The choice between the catalogues of items and of equipment.
class MarketBuyMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "購買"; }
};
