#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/BlendMode.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

/// A corner of a quad, in scene coordinates, with its place in the texture (0 to 1) and a premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4 color;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

struct RecordedQuad {
    RefPtr<Texture> texture;
    BlendMode blendMode;
    Quad quad;
};

/// What nodes draw on. Consecutive quads of one texture and blend mode become one draw call.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    virtual ~Renderer() = default;

    /// Draws `source` (pixels from the texture's top left; a negative side mirrors) over `area` of the node whose state
    /// is given. Without a texture the area is filled with the tint. What lies off screen is dropped.
    void drawRect(const DrawState& state, const Rect& area, Texture* texture, const Rect& source,
                  BlendMode mode = BlendMode::Normal);
    virtual void drawQuad(Texture* texture, BlendMode mode, const Quad& quad) = 0;
    /// The part of the scene that can still be seen.
    const Rect& getBounds() const { return bounds; }
    /// Pixels for each unit of the scene.
    virtual Vec2 getDensity() const { return {1, 1}; }

    using Painter = std::function<void()>;
    /// Lets `content` draw only inside a rectangle of the scene.
    virtual void clipToRect(const Rect& /*sceneRect*/, const Painter& content) { content(); }
    /// Lets `content` draw only where `stencil` draws; see `ClippingNode`.
    virtual void clipToStencil(const Painter& /*stencil*/, float /*alphaThreshold*/, bool /*inverted*/,
                               const Painter& content) {
        content();
    }
    /// Sends what `content` draws into a texture that covers `extent` of the scene. The texture's rows then run from
    /// the bottom up.
    virtual void drawInto(Texture* /*target*/, Size /*extent*/, std::optional<Color4> /*clear*/,
                          const Painter& /*content*/) {}
    /// Draws after the rest of the scene, in order of z.
    virtual void drawLater(int /*z*/, Painter content) { content(); }

    /// Since the start of the frame.
    const Statistics& getStatistics() const { return statistics; }

protected:
    Rect bounds;
    Statistics statistics;
    bool drawingStencil = false;
};

}  // namespace eng
