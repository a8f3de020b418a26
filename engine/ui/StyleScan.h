#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The rules of a page's style sheets as the layout library will test them against elements, read in one pass over
/// their text before the library parses it.
struct StyleScan {
    /// One selector of a rule, as the library tests it: the compound on its right against each element, then the
    /// others against the element's ancestors and siblings, trying each of them in turn.
    struct Selector {
        /// Of the compound on the right, in lower case: an element lacking one of them is not a candidate.
        std::string tag;
        std::vector<std::string> classes, ids;
        /// The simple selectors of the compound on the right, and of the others.
        int rightParts = 0;
        int leftParts = 0;
        /// Of those, the simple selectors inside the parentheses of a pseudo-class such as ":not", which the library
        /// tests by a slower way.
        int rightInnerParts = 0;
        int leftInnerParts = 0;
        int descendants = 0;
        /// The combinators that look among siblings, "~" and "+".
        int siblings = 0;
        /// Whether a compound has a pseudo-class that counts siblings, such as ":nth-child", on the right or elsewhere.
        bool rightCountsSiblings = false;
        bool leftCountsSiblings = false;
        /// Of the rule's declarations, which the library keeps with each selector and reads again at each match.
        std::size_t declarationBytes = 0;
        /// Whether it makes an element before or after the content of each element that it matches, "::before" or
        /// "::after", whose text the rule's "content" gives.
        bool generates = false;
        /// The pieces of text that the rule's "content" gives each such element, as a page's text is counted, besides
        /// the values of the attributes that it names with "attr()".
        double generatedWords = 0;
    };

    std::vector<Selector> selectors;
    /// Of blocks inside blocks, which the library copies once for each level.
    int deepestBlock = 0;
    /// In compounds, which the library copies once for each compound.
    int longestSelector = 0;
    /// Of parentheses inside one another in a selector, as in ":not(:not(a))". The library reads what stands inside
    /// once for each level.
    int deepestSelector = 0;
    /// The attributes that "attr()" names in the "content" of the rules that generate elements, once for each time
    /// that a rule names one. An element generates at most one element before its content and one after, so that
    /// each of these gives at most twice the words of all values of its attribute.
    std::vector<std::string> generatedAttributes;
    /// Whether a declaration gives `display` a table's value, so that any element may be laid out as a table.
    bool declaresTables = false;

    /// Adds the rules of a style sheet. Stops at a block that nests deeper than `blockCap`.
    void addSheet(std::string_view css, int blockCap);
    /// Of a style attribute, or of the declarations of a rule.
    static bool declaresTableDisplay(std::string_view declarations);
};

}  // namespace eng
