#pragma once

#include "frame/QvCommon.h"

namespace eng {
class WebView;
}
class QvMenu;

/// The modal window of a web page. Set it up, then add it at `ZOrder::WebPage`.
class QvWebviewLayer : public Layer {
public:
    static QvWebviewLayer* create(const std::string& address) { return make<QvWebviewLayer>(address); }
    /// For one of the game's own pages.
    static QvWebviewLayer* createWithPage(const std::string& pageId, const std::string& title);
    explicit QvWebviewLayer(std::string address) : address(std::move(address)) {}
    void onEnter() override;

    void setUrl(const std::string& value) { address = value; }
    void setTitle(const std::string& value) { title = value; }
    /// A back button at the top right in place of "關閉" under the window.
    void setBackButton() { closeButton = false; }
    /// Loads the page again.
    void restart();

    std::function<void()> onClose;
    /// The page has loaded or failed.
    std::function<void()> onLoadEnd;
    /// The alert of a failed load was closed.
    std::function<void()> onErrorOk;

private:
    void _addButton(Node* frame);
    void _actionStart();
    void _onLoadEnd();
    void _onLoadFailed();
    void _onExitAnimation();
    void _removeWebView();

    QvMenu* menu = nullptr;
    WebView* webView = nullptr;
    std::string address;
    std::string title;
    bool closeButton = true;
};
