#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

/// Draws its children through a grid over the screen, which `act::waves` ripples in depth.
class WaveGrid : public Node {
public:
    struct Ripple {
        int columns = 0;
        int rows = 0;
        float phase = 0;
        float amplitude = 0;
    };

    static WaveGrid* create() { return make<WaveGrid>(); }

    void setRipple(const Ripple& value) { ripple = value; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ripple ripple;
    RefPtr<Texture> picture;
};

}  // namespace eng
