/*
 * Grows one rectangle around everything a group holds and skips the whole group when that
 * rectangle, once transformed, misses the screen.
 */
#include "dungeon/floor/ChipGroup.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

void ChipGroup::cover(const Rect& area) {
    // The first area is joined with itself, so the extent does not stretch to the origin.
    const Rect old = extent.value_or(area);
    const Vec2 low(std::min(old.x, area.x), std::min(old.y, area.y));
    const Vec2 high(std::max(old.maxX(), area.maxX()), std::max(old.maxY(), area.maxY()));
    extent = Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void ChipGroup::drawTree(Renderer& renderer, const DrawState& state) {
    if (extent && state.transform.apply(*extent).intersects(renderer.getBounds())) Node::drawTree(renderer, state);
}
