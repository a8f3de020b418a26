#pragma once

#include "flow/hub/MainLayers.h"

/// The menu of the ways to improve a piece.
class EquipLvUpMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "強化/合成"; }
};
