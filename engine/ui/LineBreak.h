#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace eng {

/// Whether a line may end between two characters: after a space or a hyphen, or beside a full-width character, but
/// never after an opening bracket or before closing punctuation.
bool canBreakBetween(char32_t before, char32_t after);

/// How many characters of a paragraph go on its first line, which is `limit` wide. It ends at the last place where a
/// line may end, and the spaces there may reach past the limit. A word wider than the line is cut: before its last
/// letter that fits and does not follow an opening bracket or come before closing punctuation, or where the line is
/// full when it has none. Each line holds at least one character.
std::size_t firstLineLength(std::u32string_view paragraph, const std::function<float(char32_t)>& advance, float limit);

}  // namespace eng
