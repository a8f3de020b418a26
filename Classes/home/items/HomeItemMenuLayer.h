#pragma once

#include "flow/hub/MainLayers.h"

/// The way to the bag and the storage.
class HomeItemMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "道具"; }

private:
    void openBag();
};
