/*
 * Fetches a page over HTTP, has it laid out for the view's present size and builds labels and
 * coloured rectangles from the result inside a scroller. `load` only sends the request; its answer
 * comes later to a callback, which checks that the view, its visit and its ticket still hold
 * before `show` replaces the children, and then calls one handler. The setters store flags that
 * the next `show` reads, so a change does not touch a page already on show. The font name is
 * shared by all views and is read at each layout.
 */
#include "engine/ui/WebView.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

constexpr int kStatusOk = 200;

std::string& pageFontName() {
    static std::string name;
    return name;
}

Node* nodeFor(const HtmlPage::Mark& mark) {
    if (mark.text.empty()) return ColorLayer::create(mark.color, mark.area.size());
    Label* label = Label::createWithTtf(mark.text, pageFontName(), static_cast<float>(mark.fontSize));
    label->setLineHeight(mark.area.height);
    // With the bottom left corner as anchor, the position that `sheetFor` sets is that of the
    // area's corner, whatever the text's width.
    label->setAnchorPoint({0, 0});
    label->setColor(mark.color.rgb());
    label->setOpacity(mark.color.a);
    return label;
}

/// The page below the node's position, which is its top left corner.
Node* sheetFor(const HtmlPage& page) {
    Node* sheet = Node::create();
    sheet->setCascadeOpacity(true);
    for (const HtmlPage::Mark& mark : page.marks) {
        // A page counts y downwards and the scene upwards: an area at y 30 with height 20 ends at
        // 50, so its node goes to -50.
        sheet->addChild(nodeFor(mark))->setPosition(mark.area.x, -mark.area.maxY());
    }
    return sheet;
}

}  // namespace

struct WebView::State {
    bool scalesToFit = false;
    bool transparent = false;
    bool bounce = true;
    /// Goes up on each exit, which disowns the loads under way.
    int visit = 0;
    // The ticket of the newest load. An older one that answers later ends in `onFailed`, even when
    // its page arrived whole.
    int latestLoad = 0;
    std::string pageText;
};

void WebView::setFontName(const std::string& fontName) { pageFontName() = fontName; }

WebView::WebView() : state(std::make_unique<State>()) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
}

WebView::~WebView() = default;

void WebView::load(const std::string& url) {
    HttpRequest request;
    request.url = url;
    // A page longer than the limit is refused anyway; so it is not taken whole first.
    request.answerLimit = static_cast<std::uint64_t>(HtmlPage::getLimits().bytes);
    http::send(std::move(request), [view = WeakRef(this), visit = state->visit, ticket = ++state->latestLoad,
                                    url](const HttpResponse& response) {
        const RefPtr<WebView> self = view.get();
        // A view that is gone, or has left the stage since the request, gets neither handler.
        if (!self || self->state->visit != visit) return;
        if (response.tooLarge) {
            logging::unusable("page", url,
                              fmt::format("is refused: it is longer than {} bytes", HtmlPage::getLimits().bytes));
        }
        const bool arrived = response.succeeded && response.status == kStatusOk;
        // `show` comes last in the chain, so that a failed or outdated answer leaves the present
        // page alone.
        const bool shown = arrived && ticket == self->state->latestLoad && self->show(url, response.body);
        // A copy, as the handler may replace itself.
        if (const auto handler = shown ? self->onFinished : self->onFailed) handler();
    });
}

bool WebView::show(const std::string& url, const std::string& html) {
    const Size window = getContentSize();
    std::string refusal;
    const std::optional<HtmlPage> page = HtmlPage::layOut(html, pageFontName(), window, &refusal);
    if (!refusal.empty()) logging::unusable("page", url, "is refused: it " + refusal);
    if (!page) return false;

    // Nothing is removed until the layout has succeeded, so a refused page keeps the old one and
    // its text.
    removeAllChildren();
    if (!state->transparent) addChild(ColorLayer::create(kWhite, window));
    addChild(ColorLayer::create(page->background, window));

    const bool tooWide = page->size.width > window.width;
    // A page 800 wide in a view 400 wide is drawn at 0.5 and scrolls over half its height. A
    // narrower page is not enlarged.
    const float scale = tooWide && state->scalesToFit ? window.width / page->size.width : 1;
    const Size size = page->size * scale;
    ScrollView* scroller = addChild(ScrollView::create(window));
    scroller->setDirection(tooWide && !state->scalesToFit ? ScrollView::Direction::Both
                                                          : ScrollView::Direction::Vertical);
    scroller->setBounce(state->bounce);
    scroller->setCascadeOpacity(true);
    scroller->setScrollSize(size);
    // Starts at the top of the page: a view 600 high and a page 1000 high give -400.
    scroller->setContentOffset({0, window.height - size.height});
    Node* sheet = scroller->getContainer()->addChild(sheetFor(*page));
    sheet->setScale(scale);
    sheet->placeTop(0, 0, 0);

    state->pageText.clear();
    for (const HtmlPage::Mark& mark : page->marks) state->pageText += mark.text;
    return true;
}

void WebView::setScalesToFit(bool scales) { state->scalesToFit = scales; }

void WebView::setTransparent(bool transparent) { state->transparent = transparent; }

void WebView::setBounce(bool bounce) { state->bounce = bounce; }

std::string WebView::getPageText() const { return state->pageText; }

void WebView::onExit() {
    ++state->visit;
    Node::onExit();
}

}  // namespace eng
