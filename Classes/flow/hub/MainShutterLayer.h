#pragma once

#include "frame/QvCommon.h"

/// The sliding doors that hide a switch of hub screens. They start closed.
class MainShutterLayer : public Layer {
public:
    static MainShutterLayer* create() { return make<MainShutterLayer>(); }
    void onEnter() override;

    void actionOpenShutter();
    void actionCloseShutter();

    std::function<void()> onOpened;
    std::function<void()> onClosed;
};
