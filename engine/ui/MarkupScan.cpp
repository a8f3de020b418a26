#include "engine/ui/MarkupScan.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

constexpr std::size_t kEnd = std::string_view::npos;
/// The document's root and body, which the parser opens whatever the page says.
constexpr int kAlwaysOpen = 2;

/// What the parser does with an element of a name, as far as nesting goes.
enum Trait : unsigned {
    Void = 1 << 0,         ///< never has children
    ImpliedEnd = 1 << 1,   ///< closed by the end of its parent
    TablePart = 1 << 2,    ///< inside a table, closed by the end of its table, row group or row
    ClosesP = 1 << 3,      ///< a start of it closes an open paragraph
    Heading = 1 << 4,      ///< h1 to h6
    Cell = 1 << 5,         ///< td, th
    RowGroup = 1 << 6,     ///< tbody, thead, tfoot
    Breakout = 1 << 7,     ///< leaves SVG or MathML
    Integration = 1 << 8,  ///< holds HTML inside SVG or MathML
    ForeignRoot = 1 << 9,  ///< svg, math
    RawText = 1 << 10,     ///< its text holds no tags
    Script = 1 << 11,      ///< raw text with comment-like escapes
    Plaintext = 1 << 12,   ///< the rest of the page is its text
    Implicit = 1 << 13,    ///< html, head, body: opened once, whatever the page says
    Exclusive = 1 << 14,   ///< a, nobr, button: a start of it closes one open just before
};

/// The form that a start tag of it would open. The parser drops a form's start while another form is open, which a
/// paragraph then stays open across, so a form closes a paragraph only where no form stands open.
constexpr std::string_view kForm = "form";

unsigned traitsOf(std::string_view name) {
    static const auto& traits = *new std::unordered_map<std::string_view, unsigned>{
        {"area", Void},
        {"base", Void},
        {"basefont", Void},
        {"bgsound", Void},
        {"br", Void | Breakout},
        {"col", Void | TablePart},
        {"embed", Void | Breakout},
        {"frame", Void},
        {"hr", Void | ClosesP | Breakout},
        {"image", Void},
        {"img", Void | Breakout},
        {"input", Void},
        {"keygen", Void},
        {"link", Void},
        {"meta", Void | Breakout},
        {"param", Void},
        {"source", Void},
        {"track", Void},
        {"wbr", Void},
        {"dd", ImpliedEnd | ClosesP | Breakout},
        {"dt", ImpliedEnd | ClosesP | Breakout},
        {"li", ImpliedEnd | ClosesP | Breakout},
        {"optgroup", ImpliedEnd},
        {"option", ImpliedEnd},
        {"p", ImpliedEnd | ClosesP | Breakout},
        {"rb", ImpliedEnd},
        {"rp", ImpliedEnd},
        {"rt", ImpliedEnd},
        {"rtc", ImpliedEnd},
        {"table", Breakout},
        {"caption", TablePart},
        {"colgroup", TablePart},
        {"tbody", TablePart | RowGroup},
        {"thead", TablePart | RowGroup},
        {"tfoot", TablePart | RowGroup},
        {"tr", TablePart},
        {"td", TablePart | Cell},
        {"th", TablePart | Cell},
        {"address", ClosesP},
        {"article", ClosesP},
        {"aside", ClosesP},
        {"blockquote", ClosesP | Breakout},
        {"center", ClosesP | Breakout},
        {"details", ClosesP},
        // The parser knows no dialog element, and makes an ordinary one of it, which leaves a paragraph open.
        {"dir", ClosesP},
        {"div", ClosesP | Breakout},
        {"dl", ClosesP | Breakout},
        {"fieldset", ClosesP},
        {"figcaption", ClosesP},
        {"figure", ClosesP},
        {"footer", ClosesP},
        {"header", ClosesP},
        {"hgroup", ClosesP},
        {"listing", ClosesP | Breakout},
        {"main", ClosesP},
        {"menu", ClosesP | Breakout},
        {"nav", ClosesP},
        {"ol", ClosesP | Breakout},
        {"pre", ClosesP | Breakout},
        {"section", ClosesP},
        {"summary", ClosesP},
        {"ul", ClosesP | Breakout},
        {"h1", ClosesP | Heading | Breakout},
        {"h2", ClosesP | Heading | Breakout},
        {"h3", ClosesP | Heading | Breakout},
        {"h4", ClosesP | Heading | Breakout},
        {"h5", ClosesP | Heading | Breakout},
        {"h6", ClosesP | Heading | Breakout},
        {"plaintext", ClosesP | Plaintext},
        {"xmp", ClosesP | RawText},
        {"b", Breakout},
        {"big", Breakout},
        {"code", Breakout},
        {"em", Breakout},
        {"i", Breakout},
        {"ruby", Breakout},
        {"s", Breakout},
        {"small", Breakout},
        {"span", Breakout},
        {"strike", Breakout},
        {"strong", Breakout},
        {"sub", Breakout},
        {"sup", Breakout},
        {"tt", Breakout},
        {"u", Breakout},
        {"var", Breakout},
        {"foreignobject", Integration},
        {"desc", Integration},
        {"title", Integration | RawText},
        {"mi", Integration},
        {"mo", Integration},
        {"mn", Integration},
        {"ms", Integration},
        {"mtext", Integration},
        {"svg", ForeignRoot},
        {"math", ForeignRoot},
        {"style", RawText},
        {"textarea", RawText},
        {"iframe", RawText},
        {"noembed", RawText},
        {"noframes", RawText},
        {"script", Script},
        {"html", Implicit},
        {"head", Implicit},
        {"body", Implicit | Breakout},
        {"a", Exclusive},
        {"nobr", Exclusive | Breakout},
        // Unlike the other elements that it treats alike, a button leaves a paragraph open.
        {"button", Exclusive},
    };
    const auto found = traits.find(name);
    return found == traits.end() ? 0 : found->second;
}

bool isSpace(char character) { return std::string_view("\t\n\f\r ").find(character) != kEnd; }

bool isLetter(char character) { return (character | 0x20) >= 'a' && (character | 0x20) <= 'z'; }

char lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character | 0x20) : character;
}

/// Whether the text at `at` is `word`, ignoring ASCII case. `word` is in lower case.
bool hasAt(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - std::min(at, text.size()) < word.size()) return false;
    return std::ranges::equal(text.substr(at, word.size()), word, {}, lower);
}

/// Where the first `token` after `at` ends; the end of the text without one.
std::size_t past(std::string_view text, std::size_t at, std::string_view token) {
    const std::size_t found = text.find(token, at);
    return found == kEnd ? text.size() : found + token.size();
}

/// Whether a tag name that ends at `at` ends there for the tokenizer.
bool endsName(std::string_view text, std::size_t at) {
    return at >= text.size() || isSpace(text[at]) || text[at] == '/' || text[at] == '>';
}

struct Tag {
    std::string name;
    bool selfClosing = false;
    int attributes = 0;
    /// A tag that the page ends inside of is dropped by the tokenizer.
    bool complete = false;
    std::size_t end = 0;
};

/// Reads a tag whose name starts at `at`, attributes and all.
Tag readTag(std::string_view html, std::size_t at) {
    Tag tag;
    const std::size_t size = html.size();
    while (at < size && !endsName(html, at)) tag.name += lower(html[at++]);
    while (at < size) {
        const char character = html[at++];
        if (isSpace(character)) continue;
        if (character == '>') {
            tag.complete = true;
            break;
        }
        if (character == '/') {
            tag.selfClosing = at < size && html[at] == '>';
            continue;
        }
        // An attribute: its name, which may start with '=', and perhaps its value.
        ++tag.attributes;
        while (at < size && !endsName(html, at) && html[at] != '=') ++at;
        while (at < size && isSpace(html[at])) ++at;
        if (at >= size || html[at] != '=') continue;
        ++at;
        while (at < size && isSpace(html[at])) ++at;
        if (at < size && (html[at] == '"' || html[at] == '\'')) {
            at = past(html, at + 1, html.substr(at, 1));
        } else {
            while (at < size && !isSpace(html[at]) && html[at] != '>') ++at;
        }
    }
    tag.end = at;
    return tag;
}

/// Where the text of a raw text element ends: at its end tag, which the scan reads next.
std::size_t endOfRawText(std::string_view html, std::size_t at, std::string_view name) {
    for (std::size_t open = html.find("</", at); open != kEnd; open = html.find("</", open + 2)) {
        if (hasAt(html, open + 2, name) && endsName(html, open + 2 + name.size())) return open;
    }
    return html.size();
}

/// The same for a script, whose text may hide its end tag inside a comment that itself holds a script tag.
std::size_t endOfScript(std::string_view html, std::size_t at) {
    enum { Plain, Escaped, DoublyEscaped } state = Plain;
    const auto isTag = [&](std::size_t start, std::string_view opening) {
        return hasAt(html, start, opening) && endsName(html, start + opening.size());
    };
    while (at < html.size()) {
        if (state != DoublyEscaped && isTag(at, "</script")) return at;
        if (state == Plain && html.substr(at).starts_with("<!--")) {
            // The dashes also count towards the end of the comment, as in "<!-->".
            state = Escaped;
            at += 2;
        } else if (state != Plain && html.substr(at).starts_with("-->")) {
            state = Plain;
            at += 3;
        } else if (state == Escaped && isTag(at, "<script")) {
            state = DoublyEscaped;
            at += 7;
        } else if (state == DoublyEscaped && isTag(at, "</script")) {
            state = Escaped;
            at += 8;
        } else {
            ++at;
        }
    }
    return at;
}

/// Where a comment, a doctype or other markup declaration that starts with "<!" ends; `at` is past the "<!".
std::size_t endOfDeclaration(std::string_view html, std::size_t at, bool inForeignContent) {
    if (html.substr(at).starts_with("--")) {
        at += 2;
        if (html.substr(at).starts_with(">")) return at + 1;
        if (html.substr(at).starts_with("->")) return at + 2;
        for (std::size_t dashes = html.find("--", at); dashes != kEnd; dashes = html.find("--", dashes + 1)) {
            if (html.substr(dashes + 2).starts_with(">")) return dashes + 3;
            if (html.substr(dashes + 2).starts_with("!>")) return dashes + 4;
        }
        return html.size();
    }
    if (inForeignContent && html.substr(at).starts_with("[CDATA[")) return past(html, at, "]]>");
    return past(html, at, ">");
}

/// The parser's stack of open elements, as a bound: an element is closed only where the parser certainly closes it.
class OpenElements {
public:
    explicit OpenElements(int depthCap) : depthCap(depthCap) {}

    bool isTooDeep() const { return deepest > depthCap; }
    int getDeepest() const { return deepest; }
    bool inForeignContent() const { return !stack.empty() && stack.back().foreignInside; }

    /// Gives the traits by which the tokenizer reads on: none when the element is foreign or is dropped.
    unsigned open(const Tag& tag) {
        const unsigned traits = traitsOf(tag.name);
        if (inForeignContent() && !(traits & Breakout)) {
            if (tag.selfClosing) {
                holdElements();
            } else {
                push(tag.name, traits);
            }
            return 0;
        }
        if (inSelect() && !openInSelect(tag.name, traits)) return tag.name == "script" ? traits : 0;
        if (traits & Implicit) return 0;
        closeBefore(tag.name, traits);
        openParents(tag.name, traits);
        // A foreign element may close itself.
        if (traits & Void || (traits & ForeignRoot && tag.selfClosing)) {
            holdElements();
        } else {
            push(tag.name, traits);
        }
        // An old form of a form, which the parser makes of a field inside a label inside a form.
        if (tag.name == "isindex") holdElements(2);
        return traits;
    }

    /// A run of elements on top that the end tag would close, and then the element itself, if it is just below.
    void close(std::string_view name) {
        const bool endsTablePart = name == "table" || traitsOf(name) & TablePart;
        std::size_t below = stack.size();
        while (below > 0 && stack[below - 1].name != name &&
               (stack[below - 1].traits & ImpliedEnd || (endsTablePart && stack[below - 1].traits & TablePart))) {
            --below;
        }
        if (below > 0 && stack[below - 1].name == name) {
            stack.resize(below - 1);
        } else if (name == "p" || name == "br") {
            // The parser makes an element of these end tags alone.
            holdElements();
        }
    }

private:
    struct Open {
        std::string name;
        unsigned traits;
        bool foreignInside;
        bool selectInside;
    };

    bool inSelect() const { return !stack.empty() && stack.back().selectInside; }
    bool topHas(unsigned traits) const { return !stack.empty() && stack.back().traits & traits; }
    bool topIs(std::string_view name) const { return !stack.empty() && stack.back().name == name; }
    /// Linear in the depth, which the cap bounds.
    bool hasOpen(std::string_view name) const {
        return std::ranges::any_of(stack, [name](const Open& open) { return open.name == name; });
    }

    /// A select holds only options and groups of them, and drops other tags, but for those that end it and are then
    /// read outside it. True for those.
    bool openInSelect(std::string_view name, unsigned traits) {
        if (name == "option" || name == "optgroup") {
            closeBefore(name, traits);
            push(std::string(name), traits);
            return false;
        }
        if (name == "script" || name == "template") {
            push(std::string(name), traits);
            return false;
        }
        const bool endsSelect = name == "select" || name == "input" || name == "keygen" || name == "textarea" ||
                                name == "table" || traits & TablePart;
        if (endsSelect) close("select");
        return endsSelect && name != "select";
    }

    /// What a start tag closes when that is the element on top, as the parser does with an element on top or nearer.
    void closeBefore(std::string_view name, unsigned traits) {
        const auto popIf = [this](bool closes) {
            if (closes) stack.pop_back();
        };
        popIf((traits & ClosesP || (name == kForm && !hasOpen(kForm))) && topIs("p"));
        popIf(traits & Heading && topHas(Heading));
        popIf(name == "li" && topIs("li"));
        popIf((name == "dd" || name == "dt") && (topIs("dd") || topIs("dt")));
        popIf((name == "option" || name == "optgroup") && topIs("option"));
        popIf(name == "optgroup" && topIs("optgroup"));
        const bool isRow = name == "tr";
        const bool isCell = traits & Cell;
        const bool isRowGroup = traits & RowGroup;
        popIf((isCell || isRow || isRowGroup) && topHas(Cell));
        popIf((isRow || isRowGroup) && topIs("tr"));
        popIf(isRowGroup && topHas(RowGroup));
        popIf(traits & Exclusive && topIs(name));
    }

    /// The elements that the parser opens around a table's part that comes without them.
    void openParents(std::string_view name, unsigned traits) {
        if (topIs("colgroup") && name != "col") stack.pop_back();
        const bool isRow = name == "tr";
        if ((traits & Cell || isRow) && !topIs("tr") && !topHas(RowGroup)) push("tbody", traitsOf("tbody"));
        if (traits & Cell && !topIs("tr")) push("tr", traitsOf("tr"));
        if (name == "col" && !topIs("colgroup")) push("colgroup", traitsOf("colgroup"));
    }

    /// Elements, each inside the one before, that are closed as soon as they are opened.
    void holdElements(int levels = 1) {
        deepest = std::max(deepest, static_cast<int>(stack.size()) + kAlwaysOpen + levels);
    }

    void push(const std::string& name, unsigned traits) {
        const bool foreignInside = traits & ForeignRoot || (inForeignContent() && !(traits & (Integration | Breakout)));
        const bool selectInside = !foreignInside && (name == "select" || (inSelect() && traits & ImpliedEnd));
        stack.push_back({name, traits, foreignInside, selectInside});
        deepest = std::max(deepest, static_cast<int>(stack.size()) + kAlwaysOpen);
    }

    std::vector<Open> stack;
    int depthCap;
    int deepest = kAlwaysOpen;
};

}  // namespace

MarkupScan MarkupScan::of(std::string_view html, int depthCap) {
    MarkupScan scan;
    OpenElements open(depthCap);
    for (std::size_t at = html.find('<'); at != kEnd && at + 1 < html.size() && !open.isTooDeep();
         at = html.find('<', at)) {
        const char next = html[at + 1];
        if (next == '!') {
            at = endOfDeclaration(html, at + 2, open.inForeignContent());
        } else if (next == '?') {
            at = past(html, at + 2, ">");
        } else if (next == '/' && at + 2 < html.size() && isLetter(html[at + 2])) {
            const Tag tag = readTag(html, at + 2);
            scan.mostAttributes = std::max(scan.mostAttributes, tag.attributes);
            if (tag.complete) {
                ++scan.endTags;
                open.close(tag.name);
            }
            at = tag.end;
        } else if (next == '/') {
            at = past(html, at + 2, ">");
        } else if (isLetter(next)) {
            const Tag tag = readTag(html, at + 1);
            scan.mostAttributes = std::max(scan.mostAttributes, tag.attributes);
            if (!tag.complete) break;
            ++scan.startTags;
            const unsigned traits = open.open(tag);
            at = tag.end;
            if (traits & RawText) at = endOfRawText(html, at, tag.name);
            if (traits & Script) at = endOfScript(html, at);
            if (traits & Plaintext) break;
        } else {
            ++at;
        }
    }
    scan.depth = open.getDeepest();
    return scan;
}

}  // namespace eng
