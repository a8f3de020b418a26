#pragma once

#include "flow/hub/MainLayers.h"

/// The way to the two boxes of presents. Its entries appear once the presents are known.
class HomePresentMenuLayer : public SideMenuScreen {
public:
    static constexpr const char* kNoPresentsLine = "好像沒有禮包哦！\n偶爾總會有這樣的日子！";

    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "禮包"; }

    void startEnter();
    void startGetPresent();
};
