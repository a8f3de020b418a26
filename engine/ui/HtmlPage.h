#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/PageLimits.h"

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

    /// Lays out text, boxes, lists and tables in one font, within the limits. Nothing when the font cannot be had, or,
    /// with the reason in `refusal`, when the page passes a limit.
    static std::optional<HtmlPage> layOut(const std::string& html, const std::string& fontName, Size window,
                                          std::string* refusal = nullptr);
    /// Of every page laid out from now on.
    static void setLimits(const PageLimits& limits);
    static const PageLimits& getLimits();

    Size size;
    Color4 background{0, 0, 0, 0};
    std::vector<Mark> marks;  ///< In paint order.
};

}  // namespace eng
