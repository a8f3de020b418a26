/*
 * Opens a paper scroll leftwards by widening a clipping mask from its right edge, while the roller
 * travels with the mask's left edge. `init` loads the sheet from which `onEnter` takes its
 * sprites, and `onEnter` leaves the parts rolled up. `actionStart` and `actionEnd` share `_roll`
 * and differ just in the target width and the callback.
 */
#include "frame/RollpaperObject.h"

#include "frame/Callback.h"
#include "frame/QvBuilders.h"

namespace {

constexpr char kSheet[] = "200/001.plist";
constexpr float kRollSeconds = 0.4f;
constexpr float kPatternLoopSeconds = 0.2f;

}  // namespace

bool RollpaperObject::init() {
    frames::addSheet(kSheet);
    setAnchorPoint({1, 0.5f});
    setCascadeOpacity(true);
    return Node::init();
}

void RollpaperObject::onEnter() {
    Node::onEnter();
    mask = Qv::makeSprite("001_1.png");
    const Size size = mask->getContentSize();
    setContentSize(size);

    // The mask is squeezed against the right edge while the paper is rolled up.
    const Vec2 rightEdge(size.width, size.height / 2);
    mask->setAnchorPoint({1, 0.5f});
    mask->setPosition(rightEdge);
    mask->setScaleX(0);
    ClippingNode* clip = addChild(ClippingNode::create(mask));
    clip->setCascadeOpacity(true);

    papers = Qv::add(clip, Node::create(), At::point(rightEdge));
    papers->setCascadeOpacity(true);
    // One sheet lies to the left of the right edge and one to the right of it. When the pair
    // slides left, the second sheet fills the room that the first one leaves.
    for (const float anchorX : {1.0f, 0.0f}) {
        Qv::addSprite(papers, "001_2.png", At::origin())->setAnchorPoint({anchorX, 0.5f});
    }
    roller = Qv::addSprite(this, "001_3.png", At::point(rightEdge));
}

void RollpaperObject::onExit() {
    frames::removeSheet(kSheet);
    Node::onExit();
}

void RollpaperObject::actionStart() { _roll(1, &RollpaperObject::onOpened); }

void RollpaperObject::actionEnd() { _roll(0, &RollpaperObject::onClosed); }

void RollpaperObject::_roll(float openPart, std::function<void()> RollpaperObject::*report) {
    const Size size = getContentSize();
    const Vec2 rightEdge(size.width, size.height / 2);
    // The pair slides left by the node's width and jumps back in no time, which makes the paper
    // seem to run on without end.
    Action* loop = act::sequence({act::moveTo(kPatternLoopSeconds, {0, rightEdge.y}), act::moveTo(0, rightEdge)});
    // For a width of 600, an `openPart` of 1 takes the roller to x = 0 and 0 takes it back to 600.
    // The pattern loop runs 0.4 / 0.2 = 2 times and so fills the same 0.4 s.
    Action* roll = act::spawn({
        act::targeted(mask, act::scaleTo(kRollSeconds, openPart, 1)),
        act::targeted(roller, act::moveTo(kRollSeconds, rightEdge - Vec2(size.width * openPart, 0))),
        act::targeted(papers, act::repeat(loop, static_cast<int>(kRollSeconds / kPatternLoopSeconds))),
    });
    const auto done = [this, report] { callIfSet(this->*report); };
    // An unfinished roll ends here without its callback. The new one starts from wherever the mask
    // and the roller stand.
    stopAllActions();
    runAction(act::sequence({roll, act::call(done)}));
}
