#pragma once

#include "flow/hub/MainLayers.h"

/// The teahouse, from which every home screen is reached.
class HomeMenuLayer : public SideMenuScreen {
public:
    static HomeMenuLayer* create() { return make<HomeMenuLayer>(); }
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override;
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;

private:
    void addSideButtons(float fadeSeconds);
    void addEntries();
};
