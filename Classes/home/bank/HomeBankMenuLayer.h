#pragma once

#include "flow/hub/MainLayers.h"

/// The toad's bank, with its deposit and withdrawal dialogs.
class HomeBankMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "蛤蟆金庫"; }
};
