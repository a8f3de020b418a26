#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

/// What the layout library will build of a page, counted on the tree that its parser makes of it, before the library
/// builds anything. The parser is given a budget of memory; it runs in time linear in the page when the page passes
/// `MarkupScan` first.
struct PageSurvey {
    int elements = 0;
    /// The pieces of text that the library makes elements of.
    int words = 0;
    /// Of elements, the root counting 1.
    int depth = 0;
    /// Of one element's children, as the library holds them: each piece of text is a child.
    int mostSiblings = 0;
    /// Of the column and row spans of cells, where a negative span counts as the widest possible.
    int widestSpan = 0;
    bool hasFrames = false;
    /// Elements by tag name, by class and by id, in lower case: the candidates of a style rule.
    std::unordered_map<std::string, int> tags, classes, ids;
    /// Of the values of all attributes of a name, which is in lower case as the parser gives it.
    std::unordered_map<std::string, double> attributeBytes;
    /// The text of each style element, and of each style attribute.
    std::vector<std::string> styleSheets, styleAttributes;

    /// Nothing when parsing takes more memory than `memoryBudget`.
    static std::optional<PageSurvey> of(std::string_view html, std::size_t memoryBudget);

    /// The cells of all tables together, each counted as rows times columns, at most. The tables are the table
    /// elements, or every element where a style may make a table of anything.
    double countTableCells(bool anyElementMayBeATable) const;

private:
    /// A node of the tree, in breadth-first order, so that the children of each one stand together.
    struct Node {
        int firstChild = 0;
        int childCount = 0;
        /// The columns that it takes as a cell.
        int columns = 1;
        bool isElement = false;
        bool isTable = false;
    };
    std::vector<Node> nodes;
};

}  // namespace eng
