#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

/// A laid-out page, as what to paint. Rectangles count from the page's top left.
struct HtmlPage {
    /// A piece of text or, without text, a block of colour.
    struct Mark {
        Rect area;
        Color4 color;
        std::string text{};
        int fontSize = 0;
    };

    /// Lays out text, boxes, lists and tables in one font. Nothing when the font cannot be had.
    static std::optional<HtmlPage> layOut(const std::string& html, const std::string& fontName, Size window);

    Size size;
    Color4 background{0, 0, 0, 0};
    std::vector<Mark> marks;  ///< In paint order.
};

}  // namespace eng
