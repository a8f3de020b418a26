/*
 * Declares a side menu screen that adds just its title and entries.
 */
#pragma once

#include "flow/hub/MainLayers.h"

/// The menu of crafting.
class EquipMakeMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "製作"; }
};
