/*
 * Turns a rectangle of a node into one quad in scene coordinates, or into nothing when it could
 * not be seen, and passes it to the subclass's drawQuad.
 */
#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace eng {

void Renderer::drawRect(const DrawState& state, const Rect& area, Texture* texture, const Rect& source,
                        BlendMode mode) {
    const Transform& transform = state.transform;
    const Vec2 corner = transform.apply(area.origin());
    const Vec2 across(transform.a * area.width, transform.b * area.width);
    const Vec2 up(transform.c * area.height, transform.d * area.height);
    // Adding the negative parts of both edges to the corner gives the lowest reach, the positive
    // parts the highest, even when turned or mirrored. With a corner at 10 and edges of -4 and 3,
    // x runs from 6 to 13. Merely touching the bounds counts as outside.
    const bool offScreen = corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f) >= bounds.maxX() ||
                           corner.x + std::max(across.x, 0.0f) + std::max(up.x, 0.0f) <= bounds.x ||
                           corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f) >= bounds.maxY() ||
                           corner.y + std::max(across.y, 0.0f) + std::max(up.y, 0.0f) <= bounds.y;
    if (offScreen || area.width == 0 || area.height == 0) return;

    // A stencil is a shape, however far its node has faded.
    const Color4 tint = drawingStencil ? Color4() : state.tint;
    if (tint.a == 0) return;
    // Scaling the colour by its own alpha premultiplies it, as Vertex requires.
    const Color4 color = tint * Color4(tint.a, tint.a, tint.a);

    // Without a texture, a size of 1 by 1 keeps the divisions below defined.
    const Size size = texture ? texture->getSize() : Size(1, 1);
    const float left = source.x / size.width;
    const float right = source.maxX() / size.width;
    const float top = source.y / size.height;
    const float bottom = source.maxY() / size.height;
    drawQuad(texture, mode,
             {Vertex{corner, {left, bottom}, color}, Vertex{corner + across, {right, bottom}, color},
              Vertex{corner + up, {left, top}, color}, Vertex{corner + across + up, {right, top}, color}});
}

}  // namespace eng
