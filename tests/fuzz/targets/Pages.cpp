// The reader of web pages: a page laid out and drawn as the web window shows it.

#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/MarkupScan.h"
#include "engine/ui/PageSurvey.h"
#include "engine/ui/WebView.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"

namespace fuzz {
namespace {

/// The parts of a page that the sample pages do not use.
constexpr const char* kFeatures[] = {
    R"(<!DOCTYPE html><style>
@media screen { body > div.a + p ~ ul li:nth-child(2n+1) { float: left; width: 40%; margin: -1em 2px } }
.b:first-child, #c p:not(.d) { display: inline-block; white-space: nowrap; position: relative; left: 3px }
td[colspan] { border: 3px solid #f00; font-size: 150%; line-height: 2 }
</style><div class=a id=c><p class=d>one <b>two <i>three</b> four</i></p><p>x</p>
<ul><li>a<li class=b>b<li style="float: right">c</ul>
<table border=1 cellpadding=2 width=90%><caption>t</caption><tr><th colspan=2>h<tr><td rowspan=2>1<td>2<tr><td>3
<td><table><tr><td style="width: 50%">in</table></table>
<ol start=3><li>x<li value=9>y</ol><dl><dt>t<dd>d</dl><pre>  a
  b</pre><hr><center>c</center><blockquote>q</blockquote></div>)",
    R"(<title>t</title><div style="display: table"><p style="display: table-row"><span style="display: table-cell">a
</span><span style="display: table-cell">b</span></p></div><svg><g><title>s</title><foreignObject><div>f</div>
</foreignObject></g></svg><math><mi>x</mi></math><script><!--<script></script>--></script><textarea><b></textarea>
<!-- c --><![CDATA[x]]><select><option>o<option>p</select><font size=7 color=red>f</font><br/><p>a&amp;b&#x4e00;</p>)",
    R"(<style>li:not(.a, :not(:first-child))::after { content: attr(title) " 2" } ol { list-style: upper-roman }
p:before { CONTENT: 'x y' }</style><ol start=3997 title=t><li class="a b a">a<li value=2>b<li>c</ol>
<p><button>b</button><form><p><form><p><dialog>d</dialog>)",
};

}  // namespace

// The first byte picks the screen's density.
Inputs pageSeeds() {
    Inputs pages(std::begin(kFeatures), std::end(kFeatures));
    for (const std::string& path : sampleFiles("server/pages", ".html")) pages.push_back(files::readText(path));
    Inputs seeds;
    // Page 0 gets density 0, page 1 density 1, and the count starts over after the last density.
    for (std::size_t at = 0; at < pages.size(); ++at) seeds.push_back(withKind(at % std::size(kDensities), pages[at]));
    // A dense screen, and a page of many characters, each its own word.
    constexpr std::size_t kDenseScreen = 3;
    constexpr char32_t kManyCharacters = 3000;
    std::u32string characters;
    // Steps through 3000 consecutive code points, so no character repeats and each needs a glyph
    // of its own.
    for (char32_t character = U'一'; character < U'一' + kManyCharacters; ++character) characters += character;
    seeds.push_back(withKind(kDenseScreen, "<p style=\"font-size: 20px\">" + utf8::encode(characters) + "</p>" +
                                               repeated("<ul><li>a</ul>", 500, true)));
    return seeds;
}

// Shows the input in a web view, then checks the markup scan against the parser directly. The
// density has to be taken off first, since what remains of the input is the page.
bool readPage(std::string_view input) {
    takeDensity(input);
    WebView::setFontName(QvSystem::getFontName());
    HtmlPage::setLimits(QvSettings::get().limits.page);
    // Answers each request with the input, whatever the address. The closure owns a copy, so it
    // does not depend on the caller's bytes staying alive.
    http::setTransport([page = std::string(input)](const HttpRequest&) { return HttpResponse{true, 200, page}; });
    // As the web window has it.
    WebView* view = stage()->addChild(WebView::create());
    view->setContentSize({800, 410});
    view->placeCenter(0, 0);
    view->setScalesToFit(true);
    view->setTransparent(true);
    view->setBounce(false);
    int finished = 0;
    int failed = 0;
    // Both handlers are in place before load, so that an early report is counted as well.
    view->onFinished = [&finished] { ++finished; };
    view->onFailed = [&failed] { ++failed; };
    view->load("https://pages.test/input");
    runFrames(2);
    Director::getInstance()->draw();
    // Either one finish or one failure passes; silence, both together or a repeat does not.
    require(finished + failed == 1, "a page was reported other than once");

    // Parsing runs in linear time only while the scan's bounds on nesting and on attributes hold.
    const std::string page(input);
    // Ends at the first null byte, so "ab", a null and "cd" are scanned as two characters. The
    // view points into `page`, which must outlive it.
    const std::string_view markup(page.c_str());
    const PageLimits& limits = HtmlPage::getLimits();
    // With a depth limit of 50, for example, the scan may count up to 200 levels.
    const int depthCap = 4 * limits.depth;
    const MarkupScan scan = MarkupScan::of(markup, depthCap);
    // Pages beyond these bounds are left out, as the linear time is not promised for them.
    if (markup.size() <= static_cast<std::size_t>(limits.bytes) && scan.depth <= depthCap &&
        scan.mostAttributes <= limits.attributes) {
        // The allowance grows with the page: 1000 bytes give 128,000 + 1,048,576 = 1,176,576. A
        // survey that returns nothing is accepted, and only a returned one has its depth compared.
        const std::optional<PageSurvey> parsed = PageSurvey::of(markup, 128 * markup.size() + (1 << 20));
        // Scans again with no practical cap, so that the full depth is compared. The scan has to
        // count at least as deep as the parse, or a page could pass the depth bound above and
        // still nest deeper when parsed.
        require(!parsed || parsed->depth <= MarkupScan::of(markup, INT_MAX).depth,
                "the scan of a page nests shallower than its parse");
    }
    // A page reported as failed is a valid outcome, but yields false.
    return finished == 1;
}

}  // namespace fuzz
