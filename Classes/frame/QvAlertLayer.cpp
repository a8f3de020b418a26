/*
 * Shows a message on a sheet of paper that unrolls, waits for a button, and rolls up again.
 * Entering the stage starts the paper; the text and the buttons are made only when it reports that
 * it is open. A tap takes the menu away, fades the content and rolls the paper up, and the
 * function for that button runs when the paper has closed. Leaving the stage drops both functions,
 * so they must be set again before an alert is reused.
 */
#include "frame/QvAlertLayer.h"

#include <utility>

#include "engine/ui/ScrollView.h"
#include "frame/Callback.h"
#include "frame/QvAudio.h"
#include "frame/QvBuilders.h"
#include "frame/RollpaperHObject.h"

namespace {

constexpr int kDimmerZ = 1;
constexpr int kFrameZ = 2;
constexpr int kMenuZ = 4;
constexpr int kDimmerTag = 1;
/// A taller message scrolls.
constexpr float kTallestFixedMessage = 300;

}  // namespace

QvAlertLayer::QvAlertLayer(std::string title, std::string message)
    : title(std::move(title)), message(std::move(message)) {}

QvAlertLayer* QvAlertLayer::show(Node* parent, const std::string& title, const std::string& message,
                                 std::function<void()> onOk, std::function<void()> onCancel) {
    QvAlertLayer* alert = create(title, message);
    alert->onOk = std::move(onOk);
    alert->onCancel = std::move(onCancel);
    // Without a parent the alert is made but not on stage; the caller then has to add it, since
    // nothing opens before onEnter().
    if (parent) parent->addChild(alert, ZOrder::Alert);
    return alert;
}

void QvAlertLayer::onEnter() {
    Layer::onEnter();
    menu = addChild(QvMenu::create(), kMenuZ);
    Qv::addDimmer(this, 100, 0.15f, kDimmerZ, kDimmerTag);
    frame = Qv::add(this, RollpaperHObject::create(), At::center(), kFrameZ);
    // Set before the animation starts, so that the opening cannot be missed however short it is.
    frame->onOpened = [this] { _actionStart(); };
    frame->actionStart();
    swallowTouches();
}

void QvAlertLayer::_actionStart() {
    content = frame->addContent();
    Qv::addLabel(content, title, 29, Qv::outlined({72, 79, 34}, 4), At::top(0, -15))->setAnchorPoint({0.5f, 1});
    _addMessage();
    // With fewer than two functions there is nothing to choose between, so a single button in the
    // middle closes the alert.
    if (onOk && onCancel) {
        _addButton(AlertTapFlag::Ok, "100.010.2.png", 100);
        _addButton(AlertTapFlag::Cancel, "100.010.3.png", -100);
    } else {
        _addButton(AlertTapFlag::Ok, "100.010.4.png", 0);
    }
    menu->setEnable(true, false);
}

void QvAlertLayer::_addMessage() {
    const float width = content->getContentSize().width - 140;
    Label* label = Qv::makeTTF(message, 28, {70, 62, 38});
    label->setMaxLineWidth(width);
    const float height = label->getContentSize().height;
    // The height is known only after the line width is set, since wrapping decides it. A message
    // of exactly 300 still stays fixed.
    if (height <= kTallestFixedMessage) {
        Qv::add(content, label, At::center(0, 50));
        return;
    }

    // The window ends above the buttons.
    const Size window(width, 312);
    const Size page(width, height + 40);
    ScrollView* view = Qv::add(content, ScrollView::create(window), At::center(0, 60));
    view->setDirection(ScrollView::Direction::Vertical);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setIgnoreAnchor(false);
    view->setCascadeOpacity(true);
    view->getContainer()->setCascadeOpacity(true);
    view->setScrollSize(page);
    // Starts at the top of the text: a message 400 high makes a page of 440, and the offset 312 -
    // 440 = -128 lines up the upper edges of page and window.
    view->setContentOffset({0, window.height - page.height});
    Qv::add(view->getContainer(), label, At::top(0, -20))->setAnchorPoint({0.5f, 1});
}

void QvAlertLayer::_addButton(AlertTapFlag flag, const std::string& frameName, float x) {
    const bool ok = flag == AlertTapFlag::Ok;
    QvMenuChild* button = Qv::addButton(content, menu, frameName, At::bottom(x, 130), 0, [this, flag, ok] {
        // Removing the whole menu on the first tap means that neither button can be chosen during
        // the closing animation. The pointer is cleared with it, so it does not outlive the menu.
        std::exchange(menu, nullptr)->removeFromParent();
        QvAudio::playSound(ok ? Sound::Confirm : Sound::Cancel);
        _onExitAnimation(flag);
    });
    Qv::addCaption(button, ok ? "確定" : "取消", 34, ok ? Color4(115, 95, 85) : Color4(70, 85, 120));
    Qv::popIn(button);
}

void QvAlertLayer::onExit() {
    onOk = onCancel = nullptr;
    Layer::onExit();
}

void QvAlertLayer::_onExitAnimation(AlertTapFlag flag) {
    content->runAction(act::fadeOut(0.1f));
    getChildByTag(kDimmerTag)->runAction(act::fadeOut(0.1f));
    frame->onClosed = [this, flag] {
        // Keeps the alert alive to the end of this function, even if the chosen function removes
        // it from its parent.
        const RefPtr self(this);
        // Taken out first, since the call may take the alert off the stage, which lets its functions go.
        const std::function<void()> chosen = std::exchange(flag == AlertTapFlag::Ok ? onOk : onCancel, {});
        onOk = onCancel = nullptr;
        callIfSet(chosen);
        // When the chosen function has already taken the alert off the stage, for example by
        // changing the scene, no removal is left to do.
        if (isRunning()) runAction(act::sequence({act::delay(0.05f), act::removeSelf()}));
    };
    frame->actionEnd();
}
