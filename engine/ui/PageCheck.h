#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/PageLimits.h"

namespace litehtml {
class element;
}

/// What keeps the cost of laying a page out within its limits, checked before the layout library spends it. Each check
/// gives why the page is refused, or nothing.
namespace eng::pagecheck {

using Refusal = std::optional<std::string>;

/// The page as the layout library will read it, before the library parses it. Linear in the page's size.
Refusal checkMarkup(std::string_view html, const PageLimits& limits);
/// The page as parsed and styled, before the library lays it out.
Refusal checkStyledTree(const litehtml::element& root, const PageLimits& limits);

}  // namespace eng::pagecheck
