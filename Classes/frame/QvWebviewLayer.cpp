/*
 * Shows a web page in a modal window with a dimmer, a frame, a title plate and one button.
 * Entering builds the window and starts the page load once the frame has faded in; `restart` uses
 * the same load step. On the first load, the button needs two independent events: the end of the
 * load enables the button, and a timer of one second enables the menu. Whichever comes last gives
 * the button its normal look. Closing fades the window, drops the page at once, and reports
 * `onClose` just before the layer is removed.
 */
#include "frame/QvWebviewLayer.h"

#include <utility>

#include "engine/ui/WebView.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr int kDimmerZ = 1;
constexpr int kFrameZ = 2;
constexpr int kPageZ = 5;
constexpr int kCloseButtonZ = 5;
constexpr int kPlateZ = 10;
constexpr int kBackButtonZ = 15;
/// The children that fade when the window closes.
constexpr int kFadingTag = 1;

namespace Timer {
constexpr int Load = 1;
constexpr int EnableMenu = 2;
constexpr int Close = 3;
}  // namespace Timer

}  // namespace

QvWebviewLayer* QvWebviewLayer::createWithPage(const std::string& pageId, const std::string& title) {
    QvWebviewLayer* window = create(QvSystem::getPageURL(pageId));
    // `onEnter` reads the title once, while it builds the plate, so a title set after the window
    // was added would not show.
    window->setTitle(title);
    return window;
}

void QvWebviewLayer::onEnter() {
    Layer::onEnter();
    Qv::loadPublicFrame();
    menu = addChild(QvMenu::create());
    Qv::addDimmer(this, 100, 0.15f, kDimmerZ, kFadingTag);

    Sprite* frame = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), kFrameZ, kFadingTag);
    Qv::fadeIn(frame, 0.15f);
    const auto load = [this] { _actionStart(); };
    // The delay equals the frame's fade-in of 0.15 s, so the page does not appear before its
    // window.
    Qv::addSchedule(frame, 0.15f, load, Timer::Load);

    Sprite* plate = Qv::addSprite(frame, "100/126.pvr.ccz", At::top(0, 50), kPlateZ);
    plate->setCascadeOpacity(true);
    Qv::addCaption(plate, title, 27, {90, 45, 42}, 3);
    _addButton(frame);
    swallowTouches();
}

void QvWebviewLayer::_addButton(Node* frame) {
    QvMenuChild* button = nullptr;
    if (closeButton) {
        button = Qv::add(frame, Qv::makeButton("100.010.8.png"), At::bottom(0, -60), kCloseButtonZ);
        Qv::addCaption(button, "關閉", 32, {110, 35, 95}, 4, 5);
    } else {
        // This button is a child of the layer and not of the frame. `_onExitAnimation` looks for
        // the tag among the layer's children, so the button has to carry it to fade with the rest.
        button = Qv::add(this, Qv::makeButton("100.010.1.png"), At::top(-15, -75, 1), kBackButtonZ, kFadingTag);
        button->setAnchorPoint({1, 0.5f});
    }
    button->onTap = [this](QvMenu*, QvMenuChild* tapped) {
        tapped->setEnable(false, true);
        QvAudio::playSound(Sound::Cancel);
        _onExitAnimation();
    };
    // `_onLoadEnd` enables the button. A failed load goes through there as well, so the player can
    // still leave the window.
    button->setEnable(false, true);
    menu->addChildMenu(button);
}

void QvWebviewLayer::restart() {
    // Without a menu the layer has not entered yet, and `onEnter` will start the load itself.
    if (!menu) return;
    menu->setEnable(false, false);
    menu->getMenu([](QvMenuChild* button, int) { button->changeTexture(true); });
    _actionStart();
}

void QvWebviewLayer::_actionStart() {
    // Dropping the old page first keeps a restart from stacking two web views. The address is read
    // further down, so a `setUrl` before `restart` takes effect.
    _removeWebView();
    webView = WebView::create();
    webView->setContentSize({800, 410});
    Qv::add(this, webView, At::center(), kPageZ);
    webView->setScalesToFit(true);
    webView->setTransparent(true);
    webView->setBounce(false);
    webView->onFinished = [this] { _onLoadEnd(); };
    webView->onFailed = [this] { _onLoadFailed(); };
    webView->load(address);

    const auto enableMenu = [this] {
        menu->setEnable(true, false);
        menu->getMenu([](QvMenuChild* button, int) {
            // A button that is still disabled is waiting for the load to end and stays grey;
            // `_onLoadEnd` then changes its look.
            if (button->getEnable()) button->changeTexture(false);
        });
    };
    Qv::addSchedule(this, 1, enableMenu, Timer::EnableMenu);
}

void QvWebviewLayer::_onLoadEnd() {
    // The menu takes no tap in the page's first second, however soon the page is there: until then the button keeps
    // its grey look, or it would look ready and let the player's first tap go unanswered.
    menu->getMenu([this](QvMenuChild* button, int) {
        button->setEnable(true, false);
        if (menu->getEnable()) button->changeTexture(false);
    });
    callIfSet(onLoadEnd);
}

void QvWebviewLayer::_onLoadFailed() {
    // This runs inside the web view's own `onFailed`, so the view is removed 0.1 s later and not
    // while that function is still running. The pointer is cleared at once, so `_removeWebView`
    // will not remove the same view a second time.
    std::exchange(webView, nullptr)->runAction(act::sequence({act::delay(0.1f), act::removeSelf()}));
    _onLoadEnd();
    QvAlertLayer::show(this, "網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。", [this] { callIfSet(onErrorOk); });
}

void QvWebviewLayer::_onExitAnimation() {
    for (Node* child : getChildrenByTag(kFadingTag)) {
        child->runAction(act::fadeOut(0.1f));
        // Without the tag, the child is not found and faded again if this method runs once more.
        child->setTag(Tag::None);
    }
    _removeWebView();
    const auto close = [this] {
        // The callback comes first, while the layer is still in the scene; removing the layer may
        // destroy it together with its `onClose`.
        callIfSet(onClose);
        removeFromParent();
    };
    // On the parent, this timer could merge with one of the parent's own, and the window would never go.
    Qv::addSchedule(this, 0.1f, close, Timer::Close);
}

void QvWebviewLayer::_removeWebView() {
    if (webView) std::exchange(webView, nullptr)->removeFromParent();
}
