#include "engine/ui/PageCheck.h"

#include <fmt/format.h>
#include <litehtml/litehtml.h>

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ui/MarkupScan.h"
#include "engine/ui/PageSurvey.h"
#include "engine/ui/StyleScan.h"

namespace eng::pagecheck {
namespace {

/// The scan counts an element open until it is closed plainly, so a sloppy page nests deeper by its count than by the
/// parser's. The parser's own count is checked against the limit.
constexpr int kScanDepthFactor = 4;
/// The parser takes up to some 90 bytes for each byte of a page; more means that it is building the same elements over
/// and over, as misnested formatting makes it do.
constexpr std::size_t kParseMemoryPerByte = 128;
constexpr std::size_t kParseMemory = 1 << 20;
/// The library copies what lies inside a block once for each level, a selector once for each compound, and what stands
/// inside a selector's parentheses once for each level.
constexpr int kDeepestStyleBlock = 16;
constexpr int kLongestSelector = 32;
constexpr int kDeepestSelector = 8;
/// A simple selector inside a pseudo-class's parentheses costs the library up to eight times as much to test as one
/// outside.
constexpr double kChecksPerInnerPart = 8;
/// A declaration is parsed again for each element that it applies to, at about two tests of a rule for each byte.
constexpr double kChecksPerDeclarationByte = 2;
/// A table lays each cell out three times: for its narrowest width, for its widest, and at last for its own.
constexpr double kPassesPerTable = 3;
/// Far above any page's, but safe from overflow in the lengths that the library derives from it.
constexpr int kLargestFontSize = 1000;
/// The largest number that roman numerals write by the usual rules. The library writes one "M" for each thousand, so
/// that a list numbered from far above it would have markers of millions of letters.
constexpr long long kLargestRomanNumber = 3999;

/// Of `count` things, the ways of choosing at most `most`: the ancestors that a selector's compounds may be tried on.
double choicesOf(int count, int most) {
    double choices = 1;
    double ways = 1;
    for (int chosen = 1; chosen <= std::min(most, count); ++chosen) {
        ways = ways * (count - chosen + 1) / chosen;
        choices += ways;
    }
    return choices;
}

/// Of the elements that the compound on the right of a selector may match: those that have its tag, classes and id.
double candidatesOf(const StyleScan::Selector& selector, const PageSurvey& survey) {
    double candidates = survey.elements;
    const auto atMost = [&](const std::unordered_map<std::string, int>& counts, const std::string& key) {
        const auto found = counts.find(key);
        candidates = std::min(candidates, found == counts.end() ? 0.0 : found->second);
    };
    if (!selector.tag.empty()) atMost(survey.tags, selector.tag);
    for (const std::string& name : selector.classes) atMost(survey.classes, name);
    for (const std::string& id : selector.ids) atMost(survey.ids, id);
    return candidates;
}

/// The tests of rules against elements, and the declaration bytes applied, that the style sheets may cost at most.
double styleChecksOf(const StyleScan& styles, const PageSurvey& survey) {
    const double elements = survey.elements;
    const double siblings = survey.mostSiblings;
    double checks = 0;
    for (const StyleScan::Selector& selector : styles.selectors) {
        // Each element is tested against the compound on the right; the candidates against the rest, on each way that
        // the rest could stand on their ancestors and siblings.
        const double candidates = candidatesOf(selector, survey);
        const double ways = choicesOf(survey.depth, selector.descendants) * std::pow(siblings + 1, selector.siblings);
        const double rightParts = selector.rightParts + kChecksPerInnerPart * selector.rightInnerParts;
        const double leftParts = selector.leftParts + kChecksPerInnerPart * selector.leftInnerParts;
        const double rightCount = selector.rightCountsSiblings ? siblings : 1;
        const double leftCount = selector.leftCountsSiblings ? siblings : 1;
        const double declarations = static_cast<double>(selector.declarationBytes);
        checks += declarations + elements * rightParts +
                  candidates * (rightCount + ways * leftParts * leftCount + kChecksPerDeclarationByte * declarations);
    }
    return checks;
}

/// The pieces of text that the elements that the style sheets generate may hold at most.
double generatedWordsOf(const StyleScan& styles, const PageSurvey& survey) {
    double words = 0;
    for (const StyleScan::Selector& selector : styles.selectors) {
        if (selector.generates) words += candidatesOf(selector, survey) * selector.generatedWords;
    }
    for (const std::string& name : styles.generatedAttributes) {
        // A value has no more pieces than bytes.
        if (const auto found = survey.attributeBytes.find(name); found != survey.attributeBytes.end()) {
            words += 2 * found->second;
        }
    }
    return words;
}

Refusal checkStyles(const PageSurvey& survey, const PageLimits& limits) {
    StyleScan styles;
    for (const std::string& sheet : survey.styleSheets) styles.addSheet(sheet, kDeepestStyleBlock);
    if (styles.deepestBlock > kDeepestStyleBlock) {
        return fmt::format("nests style blocks deeper than {}", kDeepestStyleBlock);
    }
    if (styles.longestSelector > kLongestSelector) {
        return fmt::format("has a selector of more than {} compounds", kLongestSelector);
    }
    if (styles.deepestSelector > kDeepestSelector) {
        return fmt::format("nests a selector's parentheses deeper than {}", kDeepestSelector);
    }
    if (survey.words + generatedWordsOf(styles, survey) > limits.words) {
        return fmt::format("has more than {} words", limits.words);
    }
    const bool anyElementMayBeATable =
        styles.declaresTables || std::ranges::any_of(survey.styleAttributes, StyleScan::declaresTableDisplay);
    if (survey.countTableCells(anyElementMayBeATable) > limits.tableCells) {
        return fmt::format("has tables of more than {} cells", limits.tableCells);
    }
    if (styleChecksOf(styles, survey) > limits.styleChecks) {
        return fmt::format("has style rules that may cost more than {} checks", limits.styleChecks);
    }
    return {};
}

/// Whether a list item's marker is a roman numeral, which grows with its number.
bool hasRomanMarker(const litehtml::element& item) {
    if (item.get_display() != litehtml::display_list_item) return false;
    const char* type = item.get_style_property("list-style-type", true, "");
    return type != nullptr && std::string_view(type).find("roman") != std::string_view::npos;
}

/// The library numbers the items of a list from the "start" of their parent, whatever it is, counting every "li".
long long firstNumberOf(const litehtml::element& list) {
    return static_cast<int>(std::strtol(list.get_attr("start", "1"), nullptr, 10));
}

}  // namespace

Refusal checkMarkup(std::string_view html, const PageLimits& limits) {
    if (html.size() > static_cast<std::size_t>(limits.bytes))
        return fmt::format("is longer than {} bytes", limits.bytes);
    const MarkupScan scan = MarkupScan::of(html, kScanDepthFactor * limits.depth);
    if (scan.startTags > limits.elements) return fmt::format("has more than {} elements", limits.elements);
    if (scan.endTags > limits.elements) return fmt::format("has more than {} end tags", limits.elements);
    if (scan.mostAttributes > limits.attributes) {
        return fmt::format("has a tag of more than {} attributes", limits.attributes);
    }
    if (scan.depth > kScanDepthFactor * limits.depth) return fmt::format("nests elements deeper than {}", limits.depth);

    const std::optional<PageSurvey> survey = PageSurvey::of(html, kParseMemoryPerByte * html.size() + kParseMemory);
    if (!survey) return "takes more memory to parse than its size allows";
    if (survey->hasFrames) return "has frames";
    if (survey->elements > limits.elements) return fmt::format("has more than {} elements", limits.elements);
    if (survey->words > limits.words) return fmt::format("has more than {} words", limits.words);
    if (survey->depth > limits.depth) return fmt::format("nests elements deeper than {}", limits.depth);
    if (survey->widestSpan > limits.span) return fmt::format("has a cell spanning more than {}", limits.span);
    return checkStyles(*survey, limits);
}

Refusal checkStyledTree(const litehtml::element& root, const PageLimits& limits) {
    struct Visit {
        const litehtml::element* element;
        /// Of the tables around it.
        int tables;
        /// The block whose floats it counts among.
        std::size_t block;
    };
    std::vector<Visit> pending{{&root, 0, 0}};
    std::vector<int> floatsIn{0};
    double passes = 0;
    while (!pending.empty()) {
        const auto [element, tables, block] = pending.back();
        pending.pop_back();
        passes += std::pow(kPassesPerTable, tables);
        if (passes > limits.layoutPasses) {
            return fmt::format("lays elements out more than {} times", limits.layoutPasses);
        }
        if (const int size = element->get_font_size(); size < 0 || size > kLargestFontSize) {
            return fmt::format("has a font size beyond {}", kLargestFontSize);
        }
        if (element->get_float() != litehtml::float_none && ++floatsIn[block] > limits.floats) {
            return fmt::format("has more than {} floats in one block", limits.floats);
        }
        std::size_t inner = block;
        if (element->is_floats_holder()) {
            inner = floatsIn.size();
            floatsIn.push_back(0);
        }
        const litehtml::style_display display = element->get_display();
        const bool isTable = display == litehtml::display_table || display == litehtml::display_inline_table;
        long long number = firstNumberOf(*element);
        for (int index = 0; index < static_cast<int>(element->get_children_count()); ++index) {
            const litehtml::element* child = element->get_child(index).get();
            if (const char* tag = child->get_tagName(); tag != nullptr && std::string_view(tag) == "li") {
                if (number > kLargestRomanNumber && hasRomanMarker(*child)) {
                    return fmt::format("numbers a list in roman numerals beyond {}", kLargestRomanNumber);
                }
                ++number;
            }
            pending.push_back({child, tables + (isTable ? 1 : 0), inner});
        }
    }
    return {};
}

}  // namespace eng::pagecheck
