/*
 * Routes a touch to at most one registered button. A touch that begins on an enabled button makes
 * it held and shows it pushed; from there it can become a tap, a long press or a drag, and
 * clearing the pushed state rules out the tap. The map buttons gives the order for hit tests and
 * places leads from a button to its entries there, so both must change together. Callbacks may
 * remove buttons or the menu, so local references keep them alive meanwhile.
 */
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
    // Rounded up, so that a hold is not cut short: 0.3 seconds at 0.04 seconds a frame is 7.5,
    // which gives 8 frames.
    const auto frames = static_cast<unsigned long>(std::ceil(seconds / Director::getInstance()->getFrameInterval()));
    // A short hold does not cut a longer one that is still running.
    heldUntilFrame = std::max(heldUntilFrame, FrameTasks::get().getFrame() + frames);
}

bool QvMenu::isHoldingTaps() { return FrameTasks::get().getFrame() < heldUntilFrame; }

QvMenu::~QvMenu() {
    // Buttons can outlive the menu, and their owner pointer would then dangle when they leave the
    // scene.
    for (const auto& [z, button] : buttons) {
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
    // Of equal z-orders, the one registered first stays in front.
    places.emplace(button, buttons.emplace(button->getZOrder(), button));
}

void QvMenu::removeChildMenu(QvMenuChild* button) {
    if (held == button) held = nullptr;
    auto [first, last] = places.equal_range(button);
    if (first == last) return;
    auto place = first;
    if (std::next(first) != last) {
        // Registered more than once: the occurrence that comes first in the menu's order goes.
        const auto earliest = std::ranges::find(buttons, button, [](const auto& entry) { return entry.second.get(); });
        place = std::ranges::find(first, last, earliest, [](const auto& entry) { return entry.second; });
    }
    // The owner is cleared first, since erasing the entry may release the last reference to the
    // button. The entry in places goes last because it holds the iterator into buttons.
    button->owner = nullptr;
    buttons.erase(place->second);
    places.erase(place);
}

void QvMenu::getMenu(const std::function<void(QvMenuChild*, int)>& visit) const {
    // The function may remove buttons.
    std::vector<RefPtr<QvMenuChild>> visited;
    visited.reserve(buttons.size());
    for (const auto& [z, button] : buttons) visited.push_back(button);
    for (QvMenuChild* button : visited) visit(button, button->getTag());
}

QvMenuChild* QvMenu::getMenuWithIndex(int index) const {
    if (index < 0 || index >= std::ssize(buttons)) return nullptr;
    return std::next(buttons.begin(), index)->second.get();
}

QvMenuChild* QvMenu::getMenuWithPosition(Vec2 point) const {
    for (const auto& [z, button] : buttons) {
        if (button->getEnable() && button->checkOnTap(point)) return button.get();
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
    // A second finger is refused while a button is held.
    if (!enabled || held) return false;
    touchStart = location;
    if (!touchRect.contains(location)) return false;
    QvMenuChild* button = getMenuWithPosition(location);
    if (!button) return false;
    // The touch is claimed with nothing held, so its later moves and its end do nothing.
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
    // Releasing the pushed state also keeps the end of this touch from counting as a tap.
    button->changeTexture(false);
    callIfSet(button->onLongPress, this, button.get());
}

void QvMenu::_touchMoved(Vec2 location) {
    if (!enabled || !held || !held->isPushed()) return;
    const Vec2 moved = location - touchStart;
    // Both axes must stay within the slack: a shift of 20 by 20 can still be a tap, 26 by 0
    // cannot.
    if (std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack) return;

    const RefPtr button(held);
    if (dragging) {
        callIfSet(button->onDragMove, this, location);
        return;
    }
    // A button that declines the drag, or has no handler for it, loses its pushed state, and the
    // touch can no longer tap.
    dragging = button->onDragBegin && button->onDragBegin(this, button);
    if (!dragging) button->changeTexture(false);
}

void QvMenu::_touchEnded() {
    const RefPtr self(this);
    // Held and dragging are reset before any callback runs, so the callback finds the menu free of
    // this touch.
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
