/*
 * Reads style sheets just far enough to tell what matching and applying their rules may cost.
 * `StyleScan::addSheet` strips the comments and hands the text to `SheetReader`, which walks the
 * blocks and rules; a rule's selectors are split at commas, `readSelector` cuts each into
 * compounds, and `readCompound` counts the parts of a compound. The rightmost compound is kept by
 * name, the others only as sums. Results gather in one `StyleScan`, whose lists and maxima grow
 * from sheet to sheet. Reading stops early where blocks nest deeper than the cap.
 */
#include "engine/ui/StyleScan.h"

#include <algorithm>
#include <optional>

#include "engine/ui/PageWords.h"

namespace eng {
namespace {

constexpr std::size_t kEnd = std::string_view::npos;
constexpr std::string_view kSpaces = " \t\n\f\r";
/// Pseudo-classes that the library answers by counting an element's siblings.
constexpr std::string_view kCountingPseudoClasses[] = {"nth-",          "first-child",  "last-child",  "only-child",
                                                       "first-of-type", "last-of-type", "only-of-type"};

// ASCII letters only, so the bytes of UTF-8 characters pass unchanged and the locale plays no
// part.
char lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character | 0x20) : character;
}

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), lower);
    return lowered;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kSpaces);
    if (start == kEnd) return {};
    return text.substr(start, text.find_last_not_of(kSpaces) - start + 1);
}

/// As the library reads a style sheet, without its comments.
std::string withoutComments(std::string_view css) {
    std::string text;
    for (std::size_t at = 0; at < css.size();) {
        const std::size_t open = css.find("/*", at);
        text += css.substr(at, open - at);
        if (open == kEnd) break;
        const std::size_t close = css.find("*/", open + 2);
        at = close == kEnd ? css.size() : close + 2;
    }
    return text;
}

/// Where the '}' that closes the block opened at `open` stands, counting the blocks inside it.
std::size_t closeOfBlock(std::string_view text, std::size_t open) {
    // In "{a{b}c}" opened at 0 the depth goes 1, 2, 1, 0, and the answer is 6. Without a matching
    // '}' it is `kEnd`.
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    return kEnd;
}

// Compares beginnings, so "nth-" covers "nth-child" and "nth-last-of-type" alike. The name must be
// in lower case already.
bool countsSiblings(std::string_view pseudoClass) {
    return std::ranges::any_of(kCountingPseudoClasses,
                               [&](std::string_view counting) { return pseudoClass.starts_with(counting); });
}

/// A compound selector, as "a.b#c:d": its parts, up to where the next combinator starts.
struct Compound {
    std::string tag;
    std::vector<std::string> classes, ids;
    int parts = 0;
    /// Those inside the parentheses of a pseudo-class, of which only the sibling counting pseudo-classes and the
    /// depth are told apart.
    int innerParts = 0;
    // The deepest nesting of parentheses: 2 for ":not(:nth-child(2n+1))".
    int deepest = 0;
    bool countsSiblings = false;
    bool generates = false;
};

// "a.b#c:d" gives the tag "a", the class "b", the id "c" and 4 parts. The text must be one
// compound, without combinators outside brackets and parentheses.
Compound readCompound(std::string_view text) {
    Compound compound;
    const auto nameAt = [&](std::size_t start) {
        const std::size_t end = text.find_first_of(".#[]:()", start);
        return lowerCase(text.substr(start, end == kEnd ? kEnd : end - start));
    };
    if (text.find_first_of(".#[:") != 0) {
        compound.tag = nameAt(0);
        // "*" fits every element, so it leaves the tag empty, but it still counts as a part.
        if (compound.tag == "*") compound.tag.clear();
        ++compound.parts;
    }
    // What stands in brackets is an attribute's value; what stands in parentheses is a pseudo-class's argument.
    int brackets = 0;
    int parentheses = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        // Chosen before the character changes the nesting, so the ':' of ":not(.b)" counts outside
        // and the '.' inside.
        int& parts = parentheses == 0 ? compound.parts : compound.innerParts;
        if (character == '[') {
            if (brackets++ == 0) ++parts;
        } else if (character == ']') {
            brackets = std::max(brackets - 1, 0);
        } else if (brackets > 0) {
            // Skips a quoted or bare value whole: the dot in [href="a.b"] starts no class.
            continue;
        } else if (character == '(') {
            // In ":not(:nth-child(2n+1))" the first '(' is followed by ':', which counts itself on
            // the next turn; the second is followed by '2', which nothing else would count. That
            // makes 2 inner parts.
            compound.deepest = std::max(compound.deepest, ++parentheses);
            // A tag, or an argument that is not a selector, as "2n+1".
            if (at + 1 < text.size() && std::string_view(".#[:()").find(text[at + 1]) == kEnd) ++compound.innerParts;
        } else if (character == ')') {
            parentheses = std::max(parentheses - 1, 0);
        } else if (character == '.' || character == '#' || character == ':') {
            ++parts;
            // Empty at the first colon of "::before", which therefore counts as two parts; the
            // second colon reads the name.
            std::string name = nameAt(at + 1);
            if (character == ':') {
                // Counting siblings costs the same inside parentheses, so it is noted at any
                // depth. Names of classes and ids are kept only from outside them: the element of
                // ":not(.b)" need not have the class "b".
                compound.countsSiblings = compound.countsSiblings || countsSiblings(name);
                compound.generates = compound.generates || (parentheses == 0 && (name == "before" || name == "after"));
            } else if (parentheses == 0) {
                (character == '.' ? compound.classes : compound.ids).push_back(std::move(name));
            }
        }
    }
    return compound;
}

struct SelectorRead {
    StyleScan::Selector selector;
    // 0 for a blank selector, which `addRule` then leaves out.
    int compounds = 0;
    int deepest = 0;
};

/// A selector, as compounds and the combinators between them. Brackets and parentheses hold no combinators.
SelectorRead readSelector(std::string_view text) {
    SelectorRead result;
    // For "ul li > a.b + c" the right side is the tag "c" with 1 part; the left side has 1 + 1 + 2
    // = 4 parts, with one descendant and one sibling combinator.
    StyleScan::Selector& selector = result.selector;
    std::vector<Compound> read;
    std::vector<char> combinators;
    int nesting = 0;
    // Where the current compound began, or `kEnd` between compounds.
    std::size_t start = kEnd;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        // A space is made up behind the end, so that the last compound is closed like the others.
        const char character = at < text.size() ? text[at] : ' ';
        if (character == '[' || character == '(') ++nesting;
        if (character == ']' || character == ')') nesting = std::max(nesting - 1, 0);
        const bool isSpace = kSpaces.find(character) != kEnd;
        const bool isCombinator = std::string_view(">+~").find(character) != kEnd;
        if (nesting > 0 || !(isSpace || isCombinator)) {
            if (start == kEnd) start = at;
            continue;
        }
        if (start != kEnd) {
            // Compounds with nothing but white space between them are a descendant's.
            if (!read.empty() && combinators.size() < read.size()) combinators.push_back(' ');
            read.push_back(readCompound(text.substr(start, at - start)));
            start = kEnd;
        }
        if (isCombinator && !read.empty()) {
            // `combinators` is as long as `read` once the one after the last compound is known,
            // and one shorter before. So the spaces around '>' add nothing, and of several
            // combinators in a row the last one counts. One before the first compound is ignored.
            if (combinators.size() < read.size()) {
                combinators.push_back(character);
            } else {
                combinators.back() = character;
            }
        }
    }
    if (read.empty()) return result;
    result.compounds = static_cast<int>(read.size());
    const Compound& right = read.back();
    selector.tag = right.tag;
    selector.classes = right.classes;
    selector.ids = right.ids;
    selector.rightParts = right.parts;
    selector.rightInnerParts = right.innerParts;
    selector.rightCountsSiblings = right.countsSiblings;
    selector.generates = right.generates;
    for (const Compound& compound : read) result.deepest = std::max(result.deepest, compound.deepest);
    for (std::size_t index = 0; index + 1 < read.size(); ++index) {
        selector.leftParts += read[index].parts;
        selector.leftInnerParts += read[index].innerParts;
        selector.leftCountsSiblings = selector.leftCountsSiblings || read[index].countsSiblings;
    }
    // '>' is counted in neither sum: an element has a single parent to test, while the other
    // combinators may have to try many elements.
    for (const char combinator : combinators) {
        if (combinator == ' ') ++selector.descendants;
        if (combinator == '~' || combinator == '+') ++selector.siblings;
    }
    return result;
}

/// What the "content" declarations of a rule give the elements that it generates.
struct Generated {
    double words = 0;
    std::vector<std::string> attributes;
};

/// Calls `onDeclaration` with each declaration of a block, split at the semicolons that stand outside quotes.
template <typename OnDeclaration>
void forEachDeclaration(std::string_view declarations, const OnDeclaration& onDeclaration) {
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= declarations.size(); ++at) {
        // A semicolon is made up behind the end to close the last declaration. Inside an open
        // quote it closes nothing, and the line after the loop hands over what is left.
        const char character = at < declarations.size() ? declarations[at] : ';';
        if (quote != 0) {
            // Steps over the escaped character, so that \" does not end the string.
            if (character == '\\') ++at;
            if (character == quote) quote = 0;
        } else if (character == '"' || character == '\'') {
            quote = character;
        } else if (character == ';') {
            onDeclaration(declarations.substr(start, at - start));
            start = at + 1;
        }
    }
    if (start < declarations.size()) onDeclaration(declarations.substr(start));
}

// Several "content" declarations in a block add up, although only one can win, so the count leans
// high.
Generated generatedBy(std::string_view declarations) {
    Generated generated;
    forEachDeclaration(declarations, [&generated](std::string_view declaration) {
        const std::size_t colon = declaration.find(':');
        // Also drops the empty piece behind a final semicolon, which has no colon.
        if (colon == kEnd || lowerCase(trimmed(declaration.substr(0, colon))) != "content") return;
        const std::string value = lowerCase(declaration.substr(colon + 1));
        // An escape stands for one character, which may split a word in three.
        generated.words += countWords(value) + 2.0 * static_cast<double>(std::ranges::count(value, '\\'));
        constexpr std::string_view kCall = "attr(";
        // Collects the name in each "attr(name)"; without a closing parenthesis the rest of the
        // value is taken as the name and the search ends.
        for (std::size_t call = value.find(kCall); call != kEnd;) {
            const std::size_t name = call + kCall.size();
            const std::size_t close = value.find(')', name);
            const std::string_view named = std::string_view(value).substr(name, close == kEnd ? kEnd : close - name);
            generated.attributes.emplace_back(trimmed(named));
            call = close == kEnd ? kEnd : value.find(kCall, close);
        }
    });
    return generated;
}

/// Reads style sheets as the library does: rules end at their first '}', and only "@media" holds rules.
class SheetReader {
public:
    SheetReader(std::string_view text, int blockCap, StyleScan& scan) : text(text), blockCap(blockCap), scan(scan) {}

    /// Reads the rules of a block, or of the sheet at depth 0. False where a block nests too deep.
    bool readRules(std::size_t start, std::size_t end, int depth) {
        // Noted before the cap is tested, so a refused sheet leaves `deepestBlock` above the cap.
        // `addSheet` drops the returned value, and this is the trace that remains.
        scan.deepestBlock = std::max(scan.deepestBlock, depth);
        if (depth > blockCap) return false;
        for (std::size_t at = text.find_first_not_of(kSpaces, start); at < end;
             at = text.find_first_not_of(kSpaces, at)) {
            if (text[at] == '@') {
                const std::size_t stop = text.find_first_of(";{", at);
                // A statement such as "@import" ends at its semicolon and holds no rules.
                if (stop >= end || text[stop] == ';') {
                    at = stop >= end ? end : stop + 1;
                    continue;
                }
                // Counts inner blocks, unlike the end of a plain rule, because "@media" has whole
                // rules inside. Where the block does not close before `end`, the rest is left
                // unread.
                const std::size_t close = closeOfBlock(text, stop);
                if (close == kEnd || close >= end) return true;
                const bool holdsRules = lowerCase(trimmed(text.substr(at + 1, stop - at - 1))).starts_with("media");
                // The recursion gets the inside of the block only, and a refusal deep down ends
                // the reading at every level above.
                if (holdsRules && !readRules(stop + 1, close, depth + 1)) return false;
                at = close + 1;
                continue;
            }
            const std::size_t open = text.find('{', at);
            if (open >= end) return true;
            // The first '}' ends the rule, even after a nested '{'. A rule that is never closed
            // runs to the end of its block.
            const std::size_t close = std::min(text.find('}', open), end);
            addRule(text.substr(at, open - at), text.substr(open + 1, close - open - 1));
            at = close == end ? end : close + 1;
        }
        return true;
    }

private:
    void addRule(std::string_view selectors, std::string_view declarations) {
        scan.declaresTables = scan.declaresTables || StyleScan::declaresTableDisplay(declarations);
        // Worked out at the first selector that generates something and reused for the others, so
        // the attributes are listed once for the rule.
        std::optional<Generated> generated;
        // The library splits the selectors at every comma, also inside parentheses.
        for (std::size_t start = 0; start <= selectors.size();) {
            // "h1, h2" gives two selectors, each carrying the full size of the declarations, since
            // each may apply them to elements of its own.
            const std::size_t comma = std::min(selectors.find(',', start), selectors.size());
            SelectorRead read = readSelector(selectors.substr(start, comma - start));
            scan.longestSelector = std::max(scan.longestSelector, read.compounds);
            scan.deepestSelector = std::max(scan.deepestSelector, read.deepest);
            if (read.compounds > 0) {
                StyleScan::Selector& selector = read.selector;
                selector.declarationBytes = declarations.size();
                if (selector.generates && !generated) {
                    generated = generatedBy(declarations);
                    scan.generatedAttributes.insert(scan.generatedAttributes.end(), generated->attributes.begin(),
                                                    generated->attributes.end());
                }
                if (selector.generates) selector.generatedWords = generated->words;
                scan.selectors.push_back(std::move(selector));
            }
            start = comma + 1;
        }
    }

    // Looks into the string that `addSheet` holds, so the reader must not outlive that call. The
    // names in the scan are copies.
    std::string_view text;
    int blockCap;
    StyleScan& scan;
};

}  // namespace

void StyleScan::addSheet(std::string_view css, int blockCap) {
    const std::string text = withoutComments(css);
    SheetReader(text, blockCap, *this).readRules(0, text.size(), 0);
}

bool StyleScan::declaresTableDisplay(std::string_view declarations) {
    const std::string text = lowerCase(withoutComments(declarations));
    // Finds the word anywhere, also within a longer name, and any value with "table" in it, such
    // as "inline-table" or "table-cell". It may say yes too often, which only makes the estimate
    // of tables higher.
    for (std::size_t name = text.find("display"); name != kEnd; name = text.find("display", name + 1)) {
        const std::size_t colon = text.find_first_not_of(kSpaces, name + 7);
        // White space may stand before the colon, as in "display : table"; without a colon the
        // word is no property here, and the search goes on.
        if (colon == kEnd || text[colon] != ':') continue;
        const std::size_t end = text.find_first_of(";}", colon);
        if (text.substr(colon, end == kEnd ? kEnd : end - colon).find("table") != kEnd) return true;
    }
    return false;
}

}  // namespace eng
