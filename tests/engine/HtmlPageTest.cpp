/*
 * Checks which pages HtmlPage lays out, which it refuses and with what message, and that pages it
 * accepts stay within bounds. Most pages are built by `repeated` and `nested`, and `outcomeOf`
 * turns the result into one string to compare. The last tests set two readings of the same markup
 * side by side: the depth that MarkupScan counts must not fall below the depth that PageSurvey
 * finds by parsing. Limits belong to HtmlPage as a whole, so a test that changes them has to put
 * them back.
 */
#include "EngineTest.h"
#include "engine/core/Utf8.h"
#include "engine/platform/View.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/MarkupScan.h"
#include "engine/ui/PageSurvey.h"

using namespace eng;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::Le;

namespace {

constexpr Size kWindow{800, 410};

std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int time = 0; time < count; ++time) all += text;
    return all;
}

// For a count of 2, "<b>" and "</b>" give "<b><b>x</b></b>".
std::string nested(std::string_view open, std::string_view close, int count, std::string_view inside = "x") {
    return repeated(open, count) + std::string(inside) + repeated(close, count);
}

/// "laid out", or why the page is refused.
std::string outcomeOf(const std::string& html) {
    // Stays empty if a page is refused without a reason, and then matches none of the expected
    // messages.
    std::string refusal;
    return HtmlPage::layOut(html, kFont, kWindow, &refusal) ? "laid out" : refusal;
}

// `refusal` may be just a part of the message, since it is looked for as a substring; `what` names
// the page when a check fails.
struct HostilePage {
    const char* what;
    std::string html;
    const char* refusal;
};

// The message tells which limit stopped a page, so the order of the checks matters where a page
// breaks several. 100,000 bold tags are 300,000 bytes and fail on length; 20,000 are 60,000 bytes,
// pass that check and fail on depth.
TEST(HtmlPageTest, HostilePagesAreRefusedBeforeTheyAreLaidOut) {
    // An HTML parser reopens unclosed formatting elements in each new paragraph, but keeps no more
    // than three identical ones. The differing attributes make all 250 count, so 2000 short
    // paragraphs ask for half a million elements from less than 20 KB of markup.
    std::string fonts;
    for (int font = 0; font < 250; ++font) fonts += fmt::format("<font a={}>", font);
    // The names differ because a parser drops repeated attributes. Together they take about
    // 129,000 bytes, within the length limit, so the limit on attributes is what must stop the
    // page.
    std::string attributes;
    for (int attribute = 0; attribute < 20'000; ++attribute) attributes += fmt::format(" a{}", attribute);
    // Different characters, since each needs a glyph of its own. At 256 pixels, 4000 of them ask
    // for 4000 x 256 x 256, about 262 million pixels.
    std::u32string characters;
    for (char32_t character = U'一'; character < U'一' + 4000; ++character) characters += character;
    const std::string line = "<p style='white-space: nowrap'>" + utf8::encode(characters) + "</p>";
    // The same line passes at its normal size, so the first page below is refused for its large
    // letters alone.
    EXPECT_EQ(outcomeOf(line), "laid out");
    // Small markup can ask for much work. A first row of 1000 cells above 1000 rows of one makes a
    // grid of 1000 x 1001, though 2000 cells are written. The parser adds a body and a row to each
    // table, four levels in all: 20 tables pass a depth of 64, while 12 stay below it and fail on
    // repeated layout. Spaces count as words, so 60,000 times "a " passes 100,000. In the last
    // list the item shown as a block is numbered too, which brings the third to 4000.
    const HostilePage pages[] = {
        {"many characters at a large size", "<div style='font-size: 256px'>" + line, "asks more than 16777216 pixels"},
        {"tables in tables", nested("<table><td>", "</table>", 20), "nests elements deeper than 64"},
        {"fewer tables in tables", nested("<table><td>a b c</td><td>", "</table>", 12),
         "lays elements out more than 500000 times"},
        {"a nest of bold", repeated("<b>", 100'000), "is longer than 262144 bytes"},
        {"a smaller nest of bold", repeated("<b>", 20'000), "nests elements deeper than 64"},
        {"boxes in boxes", nested("<div>", "</div>", 100), "nests elements deeper than 64"},
        {"a span of the whole int", "<table><tr><td colspan=2147483647>x</table>",
         "has a cell spanning more than 1000"},
        {"a span read as 1215752191", "<table><tr><td colspan=99999999999>x</table>", "spanning more than 1000"},
        {"a negative span", "<table><tr><td>a<td rowspan=-3>x</table>", "spanning more than 1000"},
        {"a wide row above a long column",
         "<table><tr>" + repeated("<td>", 1000) + repeated("<tr><td>", 1000) + "</table>",
         "has tables of more than 100000 cells"},
        {"the same grid made by style rules",
         "<style>p { display: table-row } b { display: table-cell }</style><div style='display: table'><p>" +
             repeated("<b>x</b>", 1000) + "</p>" + repeated("<p><b>x</b></p>", 1000) + "</div>",
         "has tables of more than 100000 cells"},
        {"a row of floats", repeated("<div style='float: left'>x</div>", 300), "has more than 200 floats in one block"},
        {"growing letters", nested("<div style='font-size: 10em'>", "</div>", 6), "has a font size beyond 1000"},
        {"a rule tried on every way up a deep tree",
         "<style>q div div div div div { color: red }</style>" + nested("<div>", "</div>", 60),
         "has style rules that may cost more than 10000000 checks"},
        {"a rule read again for every element",
         "<style>* {" + repeated("color: red;", 2000) + "}</style>" + repeated("<p>x</p>", 2000),
         "has style rules that may cost"},
        {"a rule tried on every way among siblings",
         "<style>q ~ p ~ p ~ p { color: red }</style>" + repeated("<p>x</p>", 5000), "has style rules that may cost"},
        {"media in media", "<style>" + nested("@media screen {", "}", 20, "p { color: red }") + "</style>",
         "nests style blocks deeper than 16"},
        {"a long selector", "<style>" + repeated("p ", 100) + "{ color: red }</style><p>x", "more than 32 compounds"},
        {"formatting rebuilt in every paragraph", "<div>" + fonts + "</div>" + repeated("<p>x</p>", 2000),
         "takes more memory to parse than its size allows"},
        {"frames", "<frameset><frame src=a></frameset>", "has frames"},
        {"a long text", std::string(256 * 1024 + 1, 'x'), "is longer than 262144 bytes"},
        {"many words", repeated("a ", 60'000), "has more than 100000 words"},
        {"many elements", repeated("<br>", 20'000), "has more than 10000 elements"},
        {"end tags that end nothing", "<table>" + repeated("</x>", 20'000), "has more than 10000 end tags"},
        {"many attributes on one tag", "<p" + attributes + ">x", "has a tag of more than 100 attributes"},
        {"many attributes on an end tag", "<p>x</p" + attributes + ">", "has a tag of more than 100 attributes"},
        {"text generated before every paragraph",
         "<style>p::before { content: \"" + repeated("a ", 2400) + "\" }</style>" + repeated("<p>x</p>", 1000),
         "has more than 100000 words"},
        {"text generated after every paragraph, by an old selector of capitals",
         "<style>P:AFTER { color: red; CONTENT: '" + repeated("a ", 100) + "' }</style>" + repeated("<p>x</p>", 600),
         "has more than 100000 words"},
        {"spaces generated by escapes",
         "<style>p::before { content: \"" + repeated("\\20", 100) + "\" }</style>" + repeated("<p>x</p>", 1200),
         "has more than 100000 words"},
        {"an attribute's value generated twice",
         "<style>p::after { content: attr(title) attr(TITLE) }</style><p title='" + repeated("a ", 30'000) + "'>x",
         "has more than 100000 words"},
        {"negations in negations", "<style>p" + nested(":not(", ")", 8500, "a") + " { color: red }</style><p>x",
         "nests a selector's parentheses deeper than 8"},
        {"a long negation tested on every element",
         "<style>p:not(" + repeated(".a", 30'000) + ") { color: red }</style>" + repeated("<p class=a>x</p>", 3000),
         "has style rules that may cost"},
        {"negations of a tag tested on every element",
         "<style>p" + repeated(":not(a)", 8500) + " { color: red }</style>" + repeated("<p>x</p>", 1000),
         "has style rules that may cost"},
        {"a roman list from near the largest int",
         "<ol style='list-style-type: upper-roman' start=2147483000><li>a<li>b<li>c</ol>",
         "numbers a list in roman numerals beyond 3999"},
        {"a long roman list", "<ol style='list-style-type: lower-roman' start=20000000>" + repeated("<li>a", 2000),
         "numbers a list in roman numerals beyond 3999"},
        {"a roman list by a rule's shorthand, counting every item",
         "<style>div { list-style: lower-roman inside }</style><div start=3998><li>a<li style='display: block'>b<li>c",
         "numbers a list in roman numerals beyond 3999"},
    };
    for (const HostilePage& page : pages) EXPECT_THAT(outcomeOf(page.html), HasSubstr(page.refusal)) << page.what;
}

using HtmlPageOnScreen = EngineTest;

TEST_F(HtmlPageOnScreen, WhatAPageAsksOfTheGlyphCacheIsCountedInThePixelsOfTheScreen) {
    std::u32string characters;
    for (char32_t character = U'一'; character < U'一' + 5000; ++character) characters += character;
    const std::string page = "<p style='font-size: 20px'>" + utf8::encode(characters);
    View* view = Director::getInstance()->getView();
    const Size design = view->getDesignSize();
    // The limit is 16,777,216 pixels. 5000 characters of 20 x 20 take 2 million at density 1 and 8
    // million at 2, but 18 million at 3, because both sides of a glyph grow.
    for (const auto& [density, outcome] : {std::pair(1.0f, "laid out"), {2.0f, "laid out"}, {3.0f, "asks more than"}}) {
        view->setFrameSize(design * density);
        view->setDesignResolution(design, ResolutionPolicy::ShowAll);
        EXPECT_THAT(outcomeOf(page), HasSubstr(outcome)) << density;
    }
    // The director is shared by the whole program, so the view goes back to density 1.
    view->setFrameSize(design);
}

TEST(HtmlPageTest, ListMarkersStayShortWhateverTheirNumbers) {
    // Numbers that would be long or have no roman form, such as a negative start. 3998 with two
    // items ends on 3999, the last number allowed in roman numerals.
    const std::string pages[] = {
        "<ol style='list-style-type: lower-alpha' start=2147483000><li>a<li>b<li>c</ol>",
        "<ol style='list-style-type: lower-greek' start=2147483000><li>a<li>b</ol>",
        "<ol start=2147483000><li>a<li>b</ol>",
        "<ol style='list-style-type: upper-roman' start=3998><li>a<li>b</ol>",
        "<ol style='list-style-type: upper-roman' start=-2147483000><li>a<li>b</ol>",
        "<div style='list-style-type: lower-roman'><li>a<li>b</div>",
    };
    for (const std::string& html : pages) {
        const std::optional<HtmlPage> page = HtmlPage::layOut(html, kFont, kWindow);
        ASSERT_TRUE(page) << html;
        // Finding the second item's text shows that the list was really laid out and that the
        // check on lengths has marks to look at.
        EXPECT_THAT(page->marks, Contains(Field(&HtmlPage::Mark::text, "b")));
        // The longest roman numeral up to 3999 is that of 3888, with 15 letters, so 16 is enough.
        for (const HtmlPage::Mark& mark : page->marks) EXPECT_THAT(mark.text.size(), Le(16)) << html;
    }
}

TEST(HtmlPageTest, ALimitIsTakenFromTheSettings) {
    const std::string page = nested("<div>", "</div>", 10);
    // The checks here do not stop the test when they fail, so the limits are restored below in any
    // case; left at 8, they would refuse pages in later tests.
    EXPECT_EQ(outcomeOf(page), "laid out");
    PageLimits limits;
    limits.depth = 8;
    HtmlPage::setLimits(limits);
    EXPECT_EQ(outcomeOf(page), "nests elements deeper than 8");
    HtmlPage::setLimits({});
}

TEST(HtmlPageTest, WhatAPageSaysOfLengthsIsDrawnWithinReach) {
    // Up to 2 to the power of 24 a float holds every whole number exactly; beyond it, neighbouring
    // pixels start to fall together.
    constexpr float kReach = 1 << 24;
    // The lengths are the largest int, where adding a border or padding could overflow. The last
    // page holds a zero byte, which is why its size of 9 is given. The 100,000 bold tags after it
    // would break the limits on length and depth, so being laid out shows that a page ends at that
    // byte.
    const std::string pages[] = {
        "<div style='border: 2147483647px solid red'>x</div>",
        "<div style='width: 2147483647px; margin-left: -2147483647px; padding: 2147483647px'>x</div>",
        "<p style='line-height: 2147483647px'>a<br>b<br>c</p>",
        "<table style='border-spacing: 2147483647px' border=2147483647><tr><td>a<td>b</table>",
        "<div style='white-space: nowrap'>" + repeated("word ", 5000) + "</div>",
        std::string("<p>x</p>\0", 9) + nested("<b>", "</b>", 100'000),
    };
    for (const std::string& html : pages) {
        const std::optional<HtmlPage> page = HtmlPage::layOut(html, kFont, kWindow);
        ASSERT_TRUE(page) << html.substr(0, 80);
        EXPECT_THAT(page->size.width, Le(kReach));
        EXPECT_THAT(page->size.height, Le(kReach));
        for (const HtmlPage::Mark& mark : page->marks) {
            EXPECT_TRUE(Rect(-kReach, -kReach, 2 * kReach, 2 * kReach).contains(mark.area.origin()));
            EXPECT_THAT(std::max(mark.area.maxX(), mark.area.maxY()), Le(kReach));
            // Huge margins and paddings must not turn an area inside out.
            EXPECT_GE(std::min(mark.area.width, mark.area.height), 0);
            EXPECT_THAT(mark.text.size(), Le(512));
        }
    }
}

// A scan that counts too deep is merely strict, but one that counts too shallow would pass a page
// as flatter than its parse, so the comparison is one-sided.
TEST(HtmlPageTest, TheScanOfAPageNeverNestsShallowerThanItsParse) {
    // These are places where the tree differs from the tags as written. The parser adds elements,
    // as in "<table><td>", where two tags open four levels; it ignores end tags that do not fit;
    // and it reads the inside of a style or script as text, so the 40 divs there add no depth.
    const std::string pages[] = {
        nested("<div>", "</div>", 50),
        "<ul><li></ul>" + repeated("<div><div><div><li>", 20),
        repeated("<ul><li></span>", 30),
        repeated("<div><table><tr><td>", 10) + repeated("</div>", 10),
        repeated("<table><td>", 20),
        repeated("<table><col><tr>", 20),
        "<svg>" + repeated("<input>", 50),
        "<math>" + repeated("<mi><svg><g>", 20),
        "<select>" + repeated("<option><div>", 30),
        "<select><style></select>" + repeated("<div>", 30),
        "<select>" + repeated("<div>", 30) + "</select><style>" + repeated("</div>", 30) + "</style>" +
            repeated("<p><b>", 20),
        "<select><optgroup><option><input>" + repeated("<ul>", 30),
        "<script><!--<script></script>" + repeated("<div>", 40) + "</script>",
        "<style>" + repeated("<div>", 40) + "</style>" + repeated("<p>", 40),
        repeated("<p><span>", 40),
        repeated("<b><div>x</b>", 30),
        repeated("<dl><dd><dt><li>", 20),
        repeated("<h1><div><h2>", 20),
        "x</p><br><isindex>",
        "<math><annotation-xml>" + repeated("<input>", 20),
        "<svg><font>" + repeated("<input>", 20),
        "<table><th><table></tr><tr>",
    };
    for (const std::string& html : pages) {
        const std::optional<PageSurvey> parsed = PageSurvey::of(html, 1 << 26);
        ASSERT_TRUE(parsed);
        EXPECT_GE(MarkupScan::of(html, 1000).depth, parsed->depth) << html.substr(0, 80);
    }
}

// Closing a paragraph that the parser leaves open would make the scan's count too low, so elements
// are tried one by one inside an open paragraph.
TEST(HtmlPageTest, TheScanClosesAParagraphOnlyWhereTheParserDoes) {
    // Each of these the parser treats in its own way where a paragraph is open: it closes the paragraph, or leaves it
    // open, or drops the tag, or knows no such element.
    const char* names[] = {"address",  "article",  "aside",     "blockquote", "button",   "center",     "details",
                           "dialog",   "dir",      "div",       "dl",         "fieldset", "figcaption", "figure",
                           "footer",   "form",     "header",    "hgroup",     "listing",  "main",       "menu",
                           "menuitem", "nav",      "ol",        "pre",        "section",  "summary",    "ul",
                           "h1",       "h6",       "plaintext", "xmp",        "hr",       "li",         "dd",
                           "dt",       "p",        "table",     "search",     "isindex",  "image",      "img",
                           "input",    "a",        "nobr",      "select",     "textarea", "math",       "svg",
                           "iframe",   "noscript", "marquee",   "object",     "keygen",   "frameset"};
    // Around the paragraph: nothing, a form, a button, a paragraph left by an inline element, and a form that is
    // left open as its parent ends, so that a later form is dropped.
    const char* contexts[] = {"<p>",         "<!DOCTYPE html><p>", "<form><p>",
                              "<button><p>", "<p><span>",          "<div><form></div><p>"};
    // The doctype matters: without one the parser is in quirks mode, where a table does not close
    // the paragraph around it.
    for (const char* context : contexts) {
        for (const char* name : names) {
            // The three inline tags at the end add depth below whatever is still open, so a
            // wrongly closed paragraph shows. For "a" after "<p><span>" the parser has six
            // elements open inside the body: p, span, a, b, i and u.
            const std::string html = fmt::format("{}<{}><b><i><u>", context, name);
            const std::optional<PageSurvey> parsed = PageSurvey::of(html, 1 << 26);
            ASSERT_TRUE(parsed);
            EXPECT_GE(MarkupScan::of(html, 1000).depth, parsed->depth) << html;
        }
    }
    // And where the parser does close the paragraph, so does the scan.
    const std::string closed = repeated("<p><div></div><p><form></form><p><button></button>", 30);
    // The checks above would also pass if the scan closed no paragraph at all. This page opens 90,
    // one at a time, so such a scan would count far too deep; here the two depths have to be
    // equal.
    EXPECT_EQ(MarkupScan::of(closed, 1000).depth, PageSurvey::of(closed, 1 << 26)->depth);
}

}  // namespace
