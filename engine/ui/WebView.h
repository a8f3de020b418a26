#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

/// Fetches, lays out and scrolls an HTML page within its content size. Anchored at its middle.
class WebView : public Node {
public:
    static WebView* create() { return make<WebView>(); }
    /// The TrueType font of all pages.
    static void setFontName(const std::string& fontName);
    WebView();
    ~WebView() override;

    /// Each load ends in exactly one of the two, on the main loop, unless the view has left the stage by then. A page
    /// that passes one of `HtmlPage`'s limits fails.
    std::function<void()> onFinished;
    std::function<void()> onFailed;

    void load(const std::string& url);
    /// Shrinks a page that is wider than the view.
    void setScalesToFit(bool scales);
    void setTransparent(bool transparent);
    void setBounce(bool bounce);
    /// The text of the page on show, without its markup.
    std::string getPageText() const;

    void onExit() override;

private:
    struct State;

    bool show(const std::string& url, const std::string& html);

    std::unique_ptr<State> state;
};

}  // namespace eng
