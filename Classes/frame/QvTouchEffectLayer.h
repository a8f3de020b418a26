#pragma once

#include "frame/QvCommon.h"

/// Sparkles under the finger while the hub is on screen and idle. It never claims a touch.
class QvTouchEffectLayer : public Layer {
public:
    static QvTouchEffectLayer* create() { return make<QvTouchEffectLayer>(); }
    void onEnter() override;
    void onExit() override;

private:
    void _sparkle(Vec2 location);
};
