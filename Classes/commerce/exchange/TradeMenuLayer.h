#pragma once

#include "flow/hub/MainLayers.h"

/// The exchange shop's entry screen, which holds the sheet and the sounds of the market too.
class TradeMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "采的交換店"; }
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;
};
