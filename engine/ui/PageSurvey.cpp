#include "engine/ui/PageSurvey.h"

#include <gumbo.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <deque>
#include <memory>
#include <span>
#include <unordered_set>

#include "engine/ui/PageWords.h"

namespace eng {
namespace {

/// Hands the parser memory from large blocks, all freed together, and leaves the parse when it asks for more than
/// its budget.
class Arena {
public:
    explicit Arena(std::size_t budget) : budget(budget) {}

    static void* allocate(void* arena, std::size_t size) { return static_cast<Arena*>(arena)->take(size); }
    static void release(void*, void*) {}

    std::jmp_buf overrun{};

private:
    static constexpr std::size_t kBlock = 1 << 20;
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);

    void* take(std::size_t size) {
        size = (std::max<std::size_t>(size, 1) + kAlignment - 1) / kAlignment * kAlignment;
        used += size;
        // Nothing of this function is left to unwind: the parser is C, and its frames have nothing to destroy.
        if (used > budget) std::longjmp(overrun, 1);
        if (size > room) {
            room = std::max(size, kBlock);
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(room));
            next = blocks.back().get();
        }
        room -= size;
        return std::exchange(next, next + size);
    }

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::byte* next = nullptr;
    std::size_t room = 0;
    std::size_t used = 0;
    std::size_t budget;
};

/// The parser's tree, or null where it took more than the arena's budget.
const GumboOutput* parse(std::string_view html, Arena& arena) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Arena::allocate;
    options.deallocator = &Arena::release;
    options.userdata = &arena;
    // The layout library's own parse keeps the errors. Here they would only cost.
    options.max_errors = 0;
    if (setjmp(arena.overrun) != 0) return nullptr;
    return gumbo_parse_with_options(&options, html.data(), html.size());
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c | 0x20 : c; });
    return lower;
}

std::string tagNameOf(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return lowerCase({name.data, name.length});
}

const char* attributeOf(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? attribute->value : nullptr;
}

/// A number as the layout library reads one, with `atoi`.
int asLibraryReads(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

std::span<GumboNode* const> childrenOf(const GumboNode& node) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return {};
    const GumboVector& children = node.v.element.children;
    return {reinterpret_cast<GumboNode* const*>(children.data), children.length};
}

/// The text below a node, in document order, as the layout library joins it for a style element.
std::string textBelow(const GumboNode& top) {
    std::string text;
    std::vector<const GumboNode*> pending{&top};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
            text += node->v.text.text;
        }
        const auto children = childrenOf(*node);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return text;
}

void countClasses(const char* classes, std::unordered_map<std::string, int>& counts) {
    std::unordered_set<std::string_view> seen;
    const std::string all = lowerCase(classes);
    const std::string_view names(all);
    for (std::size_t start = names.find_first_not_of(" \t\n\f\r"); start != std::string::npos;) {
        const std::size_t end = names.find_first_of(" \t\n\f\r", start);
        const std::string_view name = names.substr(start, end - start);
        if (seen.insert(name).second) ++counts[std::string(name)];
        start = names.find_first_not_of(" \t\n\f\r", end);
    }
}

}  // namespace

std::optional<PageSurvey> PageSurvey::of(std::string_view html, std::size_t memoryBudget) {
    Arena arena(memoryBudget);
    const GumboOutput* output = parse(html, arena);
    if (!output) return std::nullopt;

    PageSurvey survey;
    struct Visit {
        const GumboNode* node;
        int depth;
        bool inScript;
    };
    std::deque<Visit> pending{{output->root, 1, false}};
    while (!pending.empty()) {
        const auto [node, depth, inScript] = pending.front();
        pending.pop_front();
        const auto children = childrenOf(*node);
        Node& counted = survey.nodes.emplace_back();
        counted.firstChild = static_cast<int>(survey.nodes.size() + pending.size());
        counted.childCount = static_cast<int>(children.size());
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;

        const GumboElement& element = node->v.element;
        const std::string tag = tagNameOf(element);
        counted.isElement = true;
        counted.isTable = element.tag == GUMBO_TAG_TABLE;
        ++survey.elements;
        ++survey.tags[tag];
        survey.depth = std::max(survey.depth, depth);
        survey.hasFrames = survey.hasFrames || element.tag == GUMBO_TAG_FRAMESET;
        for (const char* spanName : {"colspan", "rowspan"}) {
            if (const char* span = attributeOf(element, spanName)) {
                const int columns = asLibraryReads(span);
                survey.widestSpan = std::max(survey.widestSpan, columns < 0 ? INT_MAX : columns);
                if (spanName[0] == 'c') counted.columns = std::max(columns, 1);
            }
        }
        if (const char* classes = attributeOf(element, "class")) countClasses(classes, survey.classes);
        for (unsigned index = 0; index < element.attributes.length; ++index) {
            const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[index]);
            survey.attributeBytes[attribute->name] += static_cast<double>(std::strlen(attribute->value));
        }
        if (const char* id = attributeOf(element, "id")) ++survey.ids[lowerCase(id)];
        if (const char* style = attributeOf(element, "style")) survey.styleAttributes.emplace_back(style);
        if (element.tag == GUMBO_TAG_STYLE) survey.styleSheets.push_back(textBelow(*node));

        // The library parses text into pieces, but keeps a script's whole, and has an element for each white space.
        const bool script = inScript || element.tag == GUMBO_TAG_SCRIPT;
        int siblings = 0;
        for (const GumboNode* child : children) {
            int pieces = 1;
            if (child->type == GUMBO_NODE_TEXT && !script) pieces = countWords(child->v.text.text);
            if (child->type == GUMBO_NODE_WHITESPACE) pieces = static_cast<int>(std::strlen(child->v.text.text));
            if (child->type != GUMBO_NODE_ELEMENT && child->type != GUMBO_NODE_TEMPLATE) survey.words += pieces;
            siblings += pieces;
            pending.push_back({child, depth + 1, script});
        }
        survey.mostSiblings = std::max(survey.mostSiblings, siblings);
    }
    return survey;
}

double PageSurvey::countTableCells(bool anyElementMayBeATable) const {
    // A table's rows are its children, or theirs when its children are groups of rows; a row's cells are its children,
    // where each takes the columns of its span. The widest row sets the columns of all rows.
    const auto kidsOf = [this](const Node& node) { return std::span(nodes).subspan(node.firstChild, node.childCount); };
    const auto rowsOf = [](const Node& node) { return std::max(node.childCount, 1); };
    std::vector<double> columns(nodes.size());
    std::vector<double> widestChildRow(nodes.size());
    double cells = 0;
    for (std::size_t index = nodes.size(); index-- > 0;) {
        const Node& table = nodes[index];
        const auto children = kidsOf(table);
        double spans = 0;
        for (std::size_t child = table.firstChild; const Node& row : children) {
            spans += row.columns;
            widestChildRow[index] = std::max(widestChildRow[index], columns[child++]);
        }
        columns[index] = std::max(spans, 1.0);
        if (!table.isElement || !(table.isTable || anyElementMayBeATable)) continue;

        double rows = 0;
        for (const Node& child : children) rows += rowsOf(child);
        // Its own children as the cells of one row, or one child as the widest row or as the group that holds it.
        double most = (rows + 1) * columns[index];
        for (std::size_t child = table.firstChild; const Node& row : children) {
            most = std::max({most, (rows - rowsOf(row) + 1) * columns[child], rows * widestChildRow[child]});
            ++child;
        }
        cells += most;
    }
    return cells;
}

}  // namespace eng
