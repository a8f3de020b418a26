#pragma once

#include "frame/QvCommon.h"

/// The bath, played over the whole screen. A tap skips it.
class BathHealingAnimationLayer : public Layer {
public:
    static BathHealingAnimationLayer* create() { return make<BathHealingAnimationLayer>(); }
    /// Which of the three baths a roll of 1 to 100 shows.
    static int variantFor(int roll);
    void onEnter() override;
    void onExit() override;

    void endAnimation();

    /// Runs once, just before the layer removes itself.
    std::function<void()> onEnd;

private:
    void play();
};
