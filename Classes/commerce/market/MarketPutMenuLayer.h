#pragma once

#include "flow/hub/MainLayers.h"

/// The choice between listing items and listing equipment.
class MarketPutMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "上架"; }
};
