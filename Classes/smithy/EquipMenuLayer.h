#pragma once

#include "flow/hub/MainLayers.h"

/// The smithy's entrance. It holds the sound bank that all of the smithy's screens use.
class EquipMenuLayer : public SideMenuScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "鬼兄弟鍛冶店"; }
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;
};
