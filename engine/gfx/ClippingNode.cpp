/*
 * Draws a node's children through the renderer's stencil clip; without a stencil nothing counts as
 * inside, so they show only when inverted.
 */
#include "engine/gfx/ClippingNode.h"

#include "engine/gfx/Renderer.h"

namespace eng {

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (!stencil) {
        if (inverted) Node::drawTree(renderer, state);
        return;
    }
    const auto drawStencil = [&] { stencil->visit(renderer, {state.transform, {}}); };
    renderer.clipToStencil(drawStencil, alphaThreshold, inverted, [&] { Node::drawTree(renderer, state); });
}

}  // namespace eng
