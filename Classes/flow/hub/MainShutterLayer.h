#pragma once

#include "frame/QvCommon.h"

/// The sliding doors that hide a switch of hub screens. They start closed.
class MainShutterLayer : public Layer {
public:
    static MainShutterLayer* create() { return make<MainShutterLayer>(); }
    void onEnter() override;

    void actionOpenShutter();
    void actionCloseShutter();
    /// From the start of a closing to the end of the next opening.
    bool isInTheWay() const { return inTheWay; }

    std::function<void()> onOpened;
    std::function<void()> onClosed;

private:
    bool inTheWay = true;
};
