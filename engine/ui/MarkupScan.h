#pragma once

#include <string_view>

namespace eng {

/// What the parser will make of a page, bounded from one pass over its bytes, before it is parsed. The parser's time
/// grows with the nesting of its open elements for each tag that it reads, so this is what keeps parsing linear.
struct MarkupScan {
    int startTags = 0;
    /// The parser keeps a record of each end tag that closes nothing, as large as the nesting at that point.
    int endTags = 0;
    /// Of the elements open at once. It counts an element as open until it is closed plainly, so it is never below the
    /// parser's own, and above it on sloppy pages.
    int depth = 0;
    /// Of one tag. The parser compares each attribute of a tag with those before it, to drop a repeated one.
    int mostAttributes = 0;

    /// Stops early, with a depth past `depthCap`, where the page nests deeper.
    static MarkupScan of(std::string_view html, int depthCap);
};

}  // namespace eng
