/*
 * Cuts text into the pieces that are laid out one by one, and counts them by running the same cut
 * with a callback that only adds up.
 */
#include "engine/ui/PageWords.h"

#include "engine/core/Utf8.h"
#include "engine/ui/LineBreak.h"

namespace eng {
namespace {

bool isSpace(char32_t character) { return std::u32string_view(U" \t\n\r\f").find(character) != std::u32string::npos; }

}  // namespace

void splitWords(std::u32string_view text, const std::function<void(std::u32string_view piece, bool isSpace)>& onPiece) {
    for (std::size_t start = 0, end = 1; end <= text.size(); ++end) {
        const char32_t last = text[end - 1];
        // Each space is a piece alone: "a  b" gives four. The end is tested first, so that
        // text[end] is not read past it.
        const bool ends = end == text.size() || isSpace(last) || isSpace(text[end]) || canBreakBetween(last, text[end]);
        if (!ends) continue;
        onPiece(text.substr(start, end - start), isSpace(last));
        start = end;
    }
}

int countWords(std::string_view text) {
    int count = 0;
    splitWords(utf8::decode(text), [&count](std::u32string_view, bool) { ++count; });
    return count;
}

}  // namespace eng
