#pragma once

namespace eng {

/// Whether a line may end between two characters: after a space or a hyphen, or beside a full-width character, but
/// never after an opening bracket or before closing punctuation.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace eng
