#pragma once

#include <optional>

#include "frame/QvCommon.h"

/// Holds chips that never move, or further groups, and is passed over as a whole while it is off screen. A floor has
/// thousands of chips, of which a frame shows a few hundred.
class ChipGroup : public Node {
public:
    /// Must be told the area of everything that is put into it, at any depth.
    void cover(const Rect& area);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Rect> extent;
};
