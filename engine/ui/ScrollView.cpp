/*
 * Moves a container behind a clipped window: by finger, by glide or towards a set goal. Touches
 * reach `grab` and `follow`, which move the content and add up the drag; `update` turns the drag
 * into a speed each frame and, once the finger is gone, spends that speed or approaches the goal.
 * All of them share `Motion`, which a new touch replaces whole, so a touch also stops a running
 * glide. Their movements end in `moveContent`, which holds the limits when bounce is off and tells
 * the delegate.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gfx/Renderer.h"

namespace eng {
namespace {

/// A finger that moves less than this is tapping.
constexpr float kDragSlop = 8;
constexpr float kOverscrollDrag = 0.4f;
// Shares of a speed or a distance, for each frame.
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kGlideKept = 0.94f;
constexpr float kOverscrollGlideKept = 0.5f;
constexpr float kSpringPull = 0.25f;
/// Less than this, a frame or in all, counts as rest.
constexpr float kRest = 0.5f;

/// The offsets on one axis at which the content fills the window.
struct Range {
    float low;
    float high;

    float clamp(float offset) const { return std::clamp(offset, low, high); }
    bool contains(float offset) const { return offset == clamp(offset); }
};

// Content smaller than the window rests at the left and at the top.
Range horizontalRange(const ScrollView& view) {
    return {std::min(view.getContentSize().width - view.getScrollSize().width, 0.0f), 0};
}

// A window 100 high with content of 300 gives -200 to 0. Content of 40 gives 60 to 60, which pins
// it to the top.
Range verticalRange(const ScrollView& view) {
    const float top = view.getContentSize().height - view.getScrollSize().height;
    return {top, std::max(top, 0.0f)};
}

// A quarter of the way each frame: 100, 75, 56.25 for a goal of 0. The last bit is a jump, so that
// the goal is met exactly and `update` can compare for equality.
float approach(float offset, float goal) {
    return std::abs(goal - offset) < kRest ? goal : offset + (goal - offset) * kSpringPull;
}

/// One frame of an axis that no finger holds.
void glide(float& offset, float& speed, Range range) {
    offset += speed;
    // Inside the range the clamped offset is the offset itself, so `approach` below changes
    // nothing there.
    speed *= range.contains(offset) ? kGlideKept : kOverscrollGlideKept;
    if (std::abs(speed) < kRest) speed = 0;
    offset = approach(offset, range.clamp(offset));
}

}  // namespace

struct ScrollView::Motion {
    bool touchEnabled = true;
    std::optional<int> finger{};
    bool dragging = false;
    // Sum of the steps since the last `update`, as a finger may move several times in between.
    Vec2 draggedThisFrame{};
    Vec2 speed{};  ///< For each frame.
    // While set, `update` leaves the speed alone.
    std::optional<Vec2> destination;
};

ScrollView::ScrollView(Size viewSize) : container(Node::create()), motion(std::make_unique<Motion>()) {
    setContentSize(viewSize);
    container->setContentSize(viewSize);
    container->setCascadeOpacity(true);
    addChild(container.get());
}

// Stands here because the unique_ptr needs the complete `Motion` to destroy it.
ScrollView::~ScrollView() = default;

void ScrollView::setScrollSize(Size size) { container->setContentSize(size); }

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    motion->speed = {};
    motion->destination.reset();
    if (animated) {
        motion->destination = withinLimits(offset);
    } else {
        moveContent(offset);
    }
}

void ScrollView::setTouchEnabled(bool enabled) {
    motion->touchEnabled = enabled;
    // Clears the speed along with the drag; a glide that no finger holds runs on.
    if (!enabled && motion->finger) *motion = {.touchEnabled = false};
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // `grab` refuses touches while a finger is set, so one left from an earlier stay would block
    // the view.
    motion->finger.reset();
    const auto release = [this](const Touch& touch) {
        if (motion->finger == touch.id) motion->finger.reset();
    };
    addTouchListener({.onBegan = [this](const Touch& touch) { return grab(touch); },
                      .onMoved = [this](const Touch& touch) { follow(touch); },
                      .onEnded = release,
                      .onCancelled = release});
    scheduleUpdate();
}

bool ScrollView::grab(const Touch& touch) {
    if (!motion->touchEnabled || motion->finger || !isShownAt(touch.location)) return false;
    *motion = {.finger = touch.id};
    return true;
}

void ScrollView::follow(const Touch& touch) {
    if (motion->finger != touch.id) return;
    if (!motion->dragging && (touch.location - touch.startLocation).length() < kDragSlop) return;
    // The first step counts from where the touch began, so the content catches up with the slop;
    // later steps count from the previous location.
    const Vec2 from = std::exchange(motion->dragging, true) ? touch.previousLocation : touch.startLocation;
    const Vec2 pull = toNode(touch.location) - toNode(from);

    const Vec2 offset = getContentOffset();
    Vec2 step;
    // Judged by where the full pull would lead; if that is out of range the whole step shrinks, 10
    // to 4.
    if (scrollsAcross()) step.x = pull.x * (horizontalRange(*this).contains(offset.x + pull.x) ? 1 : kOverscrollDrag);
    if (scrollsUp()) step.y = pull.y * (verticalRange(*this).contains(offset.y + pull.y) ? 1 : kOverscrollDrag);
    motion->draggedThisFrame += step;
    moveContent(offset + step);
}

void ScrollView::update(float) {
    if (motion->finger) {
        // Halfway to this frame's drag: 10 a frame gives 5, 7.5, 8.75. A finger held still halves
        // the speed each frame, so little glide is left when it lifts.
        motion->speed += (std::exchange(motion->draggedThisFrame, {}) - motion->speed) * kSpeedSmoothing;
        return;
    }
    Vec2 offset = getContentOffset();
    if (motion->destination) {
        // Limited anew each frame, since the content or the window may have changed size since the
        // goal was set.
        const Vec2 goal = withinLimits(*motion->destination);
        offset = {approach(offset.x, goal.x), approach(offset.y, goal.y)};
        if (offset == goal) motion->destination.reset();
    } else {
        if (scrollsAcross()) glide(offset.x, motion->speed.x, horizontalRange(*this));
        if (scrollsUp()) glide(offset.y, motion->speed.y, verticalRange(*this));
    }
    moveContent(offset);
}

// An axis that does not scroll keeps the offset it is given.
Vec2 ScrollView::withinLimits(Vec2 offset) const {
    return {scrollsAcross() ? horizontalRange(*this).clamp(offset.x) : offset.x,
            scrollsUp() ? verticalRange(*this).clamp(offset.y) : offset.y};
}

void ScrollView::moveContent(Vec2 offset) {
    if (!bounce) offset = withinLimits(offset);
    // `update` comes here at rest too, so this keeps the delegate from being called every frame.
    if (offset == getContentOffset()) return;
    container->setPosition(offset);
    if (delegate) delegate->scrollViewDidScroll(this);
}

void ScrollView::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.clipToRect(state.transform.apply(Rect({}, getContentSize())), [&] { Layer::drawTree(renderer, state); });
}

}  // namespace eng
