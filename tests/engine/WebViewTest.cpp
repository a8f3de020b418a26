/*
 * Loads pages into a web view through a fake HTTP transport and checks what is reported, laid out
 * and painted. A test sets the transport's answer, calls load() and then runs two frames, in which
 * the answer arrives and onFinished or onFailed writes into the diary. Layout is checked on the
 * marks of HtmlPage, painting by counting pixels of plain colours.
 */
#include "EngineTest.h"
#include "engine/platform/Http.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/WebView.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A view of 400 x 200 in the bottom left corner.
class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        WebView::setFontName(kFont);
        view->setContentSize({400, 200});
        // The position is the middle of the view, so it covers x from 0 to 400 and y from 0 to
        // 200, which the drags and pixel counts rely on.
        view->setPosition(200, 100);
        view->onFinished = note("finished");
        view->onFailed = note("failed");
    }
    // The transport is global and would otherwise answer requests after the test, with lambdas
    // that may refer to its locals.
    ~WebViewTest() override { http::setTransport({}); }

    void request(const HttpResponse& answer) {
        http::setTransport([answer](const HttpRequest&) { return answer; });
        view->load("https://pages.test/help");
    }

    void show(const std::string& html) {
        request({true, 200, html});
        runFrames(2);
    }

    WebView* view = scene->addChild(WebView::create());
};

TEST_F(WebViewTest, EachLoadReportsFinishedOrFailed) {
    const std::pair<HttpResponse, std::string> cases[] = {
        {{true, 200, "<p>說明</p>"}, "finished"},
        {{true, 200, ""}, "finished"},
        {{true, 200, "<td><\xff</b><table><li"}, "finished"},
        {{true, 404, "<p>Not found</p>"}, "failed"},
        {{false, 200, "<p>cut"}, "failed"},
    };
    for (const auto& [answer, report] : cases) {
        request(answer);
        // Reports come in a later frame, not from within load(), so a caller may still set up its
        // state after the call.
        EXPECT_THAT(diary, IsEmpty());
        runFrames(2);
        EXPECT_THAT(takeDiary(), ElementsAre(report)) << answer.body;
    }
}

TEST_F(WebViewTest, APageIsTakenOnlyUpToItsByteLimit) {
    PageLimits limits;
    limits.bytes = 64;
    HtmlPage::setLimits(limits);
    std::uint64_t asked = 0;
    http::setTransport([&](const HttpRequest& request) {
        asked = request.answerLimit;
        return HttpResponse{true, 200, "<p>" + std::string(100, 'a') + "</p>"};
    });
    view->load("https://pages.test/help");
    runFrames(2);
    // The limits are shared by all pages, so they go back to the defaults before the checks. The
    // body has 107 bytes and the transport ignores the limit it is told, so the page has to be
    // refused on arrival.
    HtmlPage::setLimits({});
    EXPECT_EQ(asked, 64U);
    EXPECT_THAT(takeDiary(), ElementsAre("failed"));
}

TEST_F(WebViewTest, AViewThatHasLeftReportsNothing) {
    request({true, 200, "<p>late</p>"});
    view->removeFromParent();
    runFrames(2);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(WebViewTest, TextWrapsBreaksAndLosesItsMarkup) {
    const std::string html = "<title>t</title><body style='margin: 0; font-size: 20px'>一二三四。<br>a &amp; b";
    const std::optional<HtmlPage> page = HtmlPage::layOut(html, kFont, {80, 200});
    ASSERT_TRUE(page);
    for (const HtmlPage::Mark& mark : page->marks) diary.push_back(fmt::format("{} {}", mark.area.y, mark.text));
    // Four characters of 20 pixels fill the width of 80, but the full stop may not begin a line,
    // so the fourth character goes down with it. The title is not part of the text.
    EXPECT_THAT(diary, ElementsAre("0 一二三", "20 四。", "40 a & b"));

    show(html);
    EXPECT_EQ(view->getPageText(), "一二三四。a & b");
}

TEST_F(WebViewTest, APageStartsAtItsTopIsClippedAndScrollsByDrag) {
    view->setBounce(false);
    show(
        "<body style='margin: 0'><div style='height: 250px; background: #f00'></div>"
        "<div style='height: 30px; background: #00f'></div>");
    EXPECT_EQ(countPixels(kRed), 400 * 200);
    drag({100, 20}, {100, 190});
    // The page is 280 high and the view 200, so the drag of 170 scrolls just the remaining 80: 250
    // - 80 = 170 rows of red stay, above 30 of blue.
    EXPECT_EQ(countPixels(kRed), 400 * 170);
    EXPECT_EQ(pixelAt({100, 10}), kBlue);
}

TEST_F(WebViewTest, AWidePageShrinksToFitOverATransparentBackground) {
    view->setScalesToFit(true);
    view->setTransparent(true);
    show("<body style='margin: 0'><div style='width: 800px; height: 100px; background: #f00'></div>");
    // A width of 800 shrinks to 400, which halves the height of 100 as well.
    EXPECT_EQ(countPixels(kRed), 400 * 50);
    EXPECT_EQ(pixelAt({100, 10}), kBlack);
}

}  // namespace
