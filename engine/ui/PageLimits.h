#pragma once

namespace eng {

/// How much of a page is laid out at most. Laying a page out costs time in proportion to these, and the layout runs on
/// the main loop, so a page that passes one of them is refused as damaged.
struct PageLimits {
    /// Of the page's text.
    int bytes = 256 * 1024;
    /// Tags, as the parser makes elements of them; and end tags.
    int elements = 10'000;
    /// Of one tag.
    int attributes = 100;
    /// The pieces that text is laid out in: words, spaces, and each Chinese character alone.
    int words = 100'000;
    /// Of elements inside one another.
    int depth = 64;
    /// Of one table cell, in columns or in rows.
    int span = 1000;
    /// All tables together, each counted as its rows times its columns.
    int tableCells = 100'000;
    /// Elements laid out, each counted three times for every table around it: a table lays its cells out three times.
    int layoutPasses = 500'000;
    /// Floating boxes in one block.
    int floats = 200;
    /// Tests of style rules against elements, and bytes of declarations applied, that the style sheets may cost.
    int styleChecks = 10'000'000;
    /// What the page's text asks of the glyph cache: each character at each of its sizes, counted as the cache keeps
    /// it.
    int glyphPixels = 16 * 1024 * 1024;
};

}  // namespace eng
