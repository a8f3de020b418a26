#pragma once

#include "flow/hub/MainLayers.h"

/// Leads to the three friend lists and the search.
class HomeFriendMenuLayer : public SideMenuScreen {
public:
    static HomeFriendMenuLayer* create() { return make<HomeFriendMenuLayer>(); }
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "好友"; }
};
