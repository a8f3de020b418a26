#include "frame/QvMenu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/FrameTasks.h"
#include "frame/Callback.h"
#include "frame/Qv.h"

namespace {

constexpr int kLongPressTimer = 0;
constexpr float kLongPressSeconds = 0.4f;
/// How far a finger may stray along either axis and still tap.
constexpr float kTapSlack = 25;

/// The first frame in which menus take taps again.
unsigned long heldUntilFrame = 0;

}  // namespace

void QvMenu::holdTaps(float seconds) {
    const auto frames = static_cast<unsigned long>(std::ceil(seconds / Director::getInstance()->getFrameInterval()));
    heldUntilFrame = std::max(heldUntilFrame, FrameTasks::get().getFrame() + frames);
}

bool QvMenu::isHoldingTaps() { return FrameTasks::get().getFrame() < heldUntilFrame; }

QvMenu::~QvMenu() {
    for (QvMenuChild* button : buttons) {
        if (button->owner == this) button->owner = nullptr;
    }
}

bool QvMenu::init() {
    touchRect = {{}, getContentSize()};
    return Layer::init();
}

void QvMenu::onEnter() {
    Layer::onEnter();
    // A touch that was under way when the menu left the scene never reports its end.
    held = nullptr;
    const auto ended = [this](const Touch&) { _touchEnded(); };
    addTouchListener({.swallow = swallow,
                      .onBegan = [this](const Touch& touch) { return _touchBegan(touch.location); },
                      .onMoved = [this](const Touch& touch) { _touchMoved(touch.location); },
                      .onEnded = ended,
                      .onCancelled = ended});
}

void QvMenu::addChildMenu(QvMenuChild* button) {
    if (!button) return;
    button->owner = this;
    buttons.push_back(button);
    const auto inFront = [](const auto& a, const auto& b) { return a->getZOrder() > b->getZOrder(); };
    if (!std::ranges::is_sorted(buttons, inFront)) std::ranges::stable_sort(buttons, inFront);
}

void QvMenu::removeChildMenu(QvMenuChild* button) {
    if (held == button) held = nullptr;
    const auto registered = std::ranges::find(buttons, button, &RefPtr<QvMenuChild>::get);
    if (registered == buttons.end()) return;
    button->owner = nullptr;
    buttons.erase(registered);
}

void QvMenu::getMenu(const std::function<void(QvMenuChild*, int)>& visit) const {
    // The function may remove buttons.
    for (QvMenuChild* button : std::vector(buttons)) visit(button, button->getTag());
}

QvMenuChild* QvMenu::getMenuWithIndex(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index].get() : nullptr;
}

QvMenuChild* QvMenu::getMenuWithPosition(Vec2 point) const {
    for (QvMenuChild* button : buttons) {
        if (button->getEnable() && button->checkOnTap(point)) return button;
    }
    return nullptr;
}

void QvMenu::setEnable(bool enable, bool changeLook) {
    if (enabled == enable) return;
    enabled = enable;
    if (!changeLook) return;
    for (Node* child : getChildren()) {
        if (auto* button = dynamic_cast<QvMenuChild*>(child)) button->changeTexture(!enable);
    }
}

bool QvMenu::_touchBegan(Vec2 location) {
    if (!enabled || held) return false;
    touchStart = location;
    if (!touchRect.contains(location)) return false;
    QvMenuChild* button = getMenuWithPosition(location);
    if (!button) return false;
    if (isHoldingTaps()) return true;
    held = button;

    // Nothing of an earlier touch may act on this one.
    dragging = false;
    Qv::removeSchedule(this, kLongPressTimer);

    held->changeTexture(true);
    if (held->onLongPress) {
        Qv::addSchedule(
            this, kLongPressSeconds, [this] { _longPress(); }, kLongPressTimer);
    }
    return true;
}

void QvMenu::_longPress() {
    if (!enabled || !held || !held->isPushed()) return;
    const RefPtr button(held);
    button->changeTexture(false);
    callIfSet(button->onLongPress, this, button.get());
}

void QvMenu::_touchMoved(Vec2 location) {
    if (!enabled || !held || !held->isPushed()) return;
    const Vec2 moved = location - touchStart;
    if (std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack) return;

    const RefPtr button(held);
    if (dragging) {
        callIfSet(button->onDragMove, this, location);
        return;
    }
    dragging = button->onDragBegin && button->onDragBegin(this, button);
    if (!dragging) button->changeTexture(false);
}

void QvMenu::_touchEnded() {
    const RefPtr self(this);
    const RefPtr button(std::exchange(held, nullptr));
    const bool wasDragging = std::exchange(dragging, false);
    if (!button || !enabled) return;

    if (wasDragging) {
        button->changeTexture(false);
        callIfSet(button->onDragEnd, this, button.get());
    } else if (button->isPushed()) {
        button->changeTexture(false);
        if (!button->onTap) return;
        enabled = false;
        callIfSet(button->onTap, this, button.get());
        enabled = true;
    }
}
