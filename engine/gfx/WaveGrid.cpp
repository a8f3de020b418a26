/*
 * Renders the children into a texture, then draws it back as quads whose corners shift to suggest
 * depth. The ripple is read anew on each draw. The texture is made on the first rippled draw and
 * kept.
 */
#include "engine/gfx/WaveGrid.h"

#include <cmath>

#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {
namespace {

// A full wave spans about 628 points of x + y, so crests run diagonally.
constexpr float kRadiansPerPoint = 0.01f;
/// The eye sees the screen's height under 60 degrees.
constexpr float kEyeDistancePerHeight = 0.866f;

Vertex rippledCorner(const WaveGrid::Ripple& ripple, Size screen, int column, int row) {
    const Vec2 uv(static_cast<float>(column) / ripple.columns, static_cast<float>(row) / ripple.rows);
    const Vec2 flat(uv.x * screen.width, uv.y * screen.height);
    const float lift = std::sin(ripple.phase + (flat.x + flat.y) * kRadiansPerPoint) * ripple.amplitude;
    const float eye = screen.height * kEyeDistancePerHeight;
    const Vec2 middle(screen.width / 2, screen.height / 2);
    // With eye 866 and lift 86.6 the factor is about 1.11, moving the corner outwards. The lift
    // must stay below the eye.
    return {middle + (flat - middle) * (eye / (eye - lift)), uv, {}};
}

}  // namespace

void WaveGrid::drawTree(Renderer& renderer, const DrawState& state) {
    // Also keeps `rippledCorner` from dividing by zero.
    if (ripple.columns < 1 || ripple.rows < 1) {
        Node::drawTree(renderer, state);
        return;
    }
    const Size screen = Director::getInstance()->getVisibleSize();
    if (!picture) picture = Texture::create({static_cast<int>(screen.width), static_cast<int>(screen.height), {}});
    renderer.drawInto(picture, screen, Color4(0, 0, 0, 0), [&] { Node::drawTree(renderer, state); });

    for (int row = 0; row < ripple.rows; ++row) {
        for (int column = 0; column < ripple.columns; ++column) {
            const auto corner = [&](int right, int up) {
                // Neighbouring cells pass the same indices for a shared corner, so their quads
                // meet without gaps.
                return rippledCorner(ripple, screen, column + right, row + up);
            };
            renderer.drawQuad(picture, BlendMode::Normal, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
        }
    }
}

}  // namespace eng
