#pragma once

#include <functional>
#include <string_view>

namespace eng {

/// Calls `onPiece` for each piece that a page lays its text out in: a run of letters, a single space, or a single
/// character where a line may break on both sides of it.
void splitWords(std::u32string_view text, const std::function<void(std::u32string_view piece, bool isSpace)>& onPiece);
/// The number of pieces of UTF-8 text.
int countWords(std::string_view text);

}  // namespace eng
