/*
 * Draws a paper scroll from a stretched sheet and two rollers that move apart and back together.
 * `onEnter` builds the parts tiny and transparent, so the node has to be in the scene before the
 * other methods can work with them. `actionStart` pops the node in and then unrolls it;
 * `actionEnd` rolls it up and then fades it. The steps are separate timers with fixed delays, so a
 * changed duration in one step means adjusting the delays of the steps after it.
 */
#include "frame/RollpaperHObject.h"

#include "frame/Callback.h"
#include "frame/QvAudio.h"
#include "frame/QvBuilders.h"

namespace {

constexpr int kSheetZ = 1;
constexpr int kRollerZ = 2;
constexpr int kContentZ = 3;
constexpr int kStripeCount = 3;
/// The sheet's picture is one pixel high, so this is its vertical scale too.
constexpr float kPaperHeight = 500;

namespace Timer {
constexpr int Unroll = 1;
constexpr int Opened = 2;
constexpr int RollUp = 3;
constexpr int Fade = 4;
constexpr int Closed = 5;
}  // namespace Timer

}  // namespace

void RollpaperHObject::onEnter() {
    Node::onEnter();
    // An alert may open in any scene, also just after the caches were purged.
    Qv::loadPublicFrame();
    setScale(0.01f);
    setOpacity(0);
    setCascadeOpacity(true);
    sheet = Qv::addSprite(this, "100.010.23.png", At::origin(), kSheetZ);
    sheet->setScaleY(0);
    rollers = {_addRoller(1), _addRoller(-1)};
    const Size roller = rollers[0].body->getContentSize();
    // The open paper ends at the rollers' centres, and half a roller sticks out at each end.
    // Rollers 40 high give 500 + 40 = 540.
    setContentSize({roller.width, roller.height + kPaperHeight});
}

RollpaperHObject::Roller RollpaperHObject::_addRoller(float side) {
    Sprite* body = Qv::addSprite(this, "100.010.21.png", At::origin(), kRollerZ);
    // While closed, the rollers touch at the middle: a body 40 high sits at 20 for the upper side
    // and at -20 for the lower.
    body->setPositionY(side * body->getContentSize().height / 2);

    // The body is drawn as a child and also serves as the stencil, so the stripes show only within
    // the roller's shape, and that window moves along with the roller. The clip itself stays at
    // the origin, where the body's coordinates mean the same for both uses.
    ClippingNode* clip = addChild(ClippingNode::create(body), kRollerZ);
    clip->setAlphaThreshold(0);
    clip->setCascadeOpacity(true);
    Node* stripes = clip->addChild(Node::create());
    stripes->setCascadeOpacity(true);
    for (int index = 0; index < kStripeCount; ++index) {
        Sprite* stripe = Qv::addSprite(stripes, "100.010.22.png", At::origin());
        // The stripes are stacked against the direction of travel. For the upper roller they lie
        // at 0, -h and -2h, so that further ones move into the roller's window as the stack runs
        // upwards.
        stripe->setPositionY(-side * static_cast<float>(index) * stripe->getContentSize().height);
    }
    return {side, body, stripes};
}

void RollpaperHObject::actionStart() {
    runAction(act::spawn({act::fadeIn(0.1f), act::easeBackOut(act::scaleTo(0.15f, 1))}));
    const auto unroll = [this] {
        constexpr float kSeconds = 0.27f;
        QvAudio::playSound(Sound::Paper);
        sheet->runAction(act::easeBackOut(act::scaleTo(kSeconds, 1, kPaperHeight)));
        for (const Roller& roller : rollers) {
            // The stripes outrun their roller, which therefore seems to turn.
            const Vec2 travel(0, roller.side * kPaperHeight);
            // The roller moves to 250 above or below the middle, the edge of the open paper, while
            // its stripes move by the full 500.
            roller.body->runAction(act::easeBackOut(act::moveTo(kSeconds, travel / 2)));
            roller.stripes->runAction(act::easeBackOut(act::moveBy(kSeconds, travel)));
        }
    };
    const auto report = [this] { callIfSet(onOpened); };
    Qv::addSchedule(this, 0.15f, unroll, Timer::Unroll);
    // Unrolling begins at 0.15 s, when the pop-in ends, and takes 0.27 s. It is done at 0.42 s,
    // shortly before this report.
    Qv::addSchedule(this, 0.44f, report, Timer::Opened);
}

void RollpaperHObject::actionEnd() {
    const auto rollUp = [this] {
        constexpr float kSeconds = 0.15f;
        QvAudio::playSound(Sound::Paper);
        sheet->runAction(act::easeBackIn(act::scaleTo(kSeconds, 1, 0.001f)));
        for (const Roller& roller : rollers) {
            const Vec2 rest(0, roller.side * roller.body->getContentSize().height / 2);
            roller.body->runAction(act::easeBackIn(act::moveTo(kSeconds, rest)));
            roller.stripes->runAction(act::easeBackIn(act::moveTo(kSeconds, rest)));
        }
    };
    const auto fade = [this] { runAction(act::fadeOut(0.1f)); };
    const auto report = [this] { callIfSet(onClosed); };
    Qv::addSchedule(this, 0.1f, rollUp, Timer::RollUp);
    Qv::addSchedule(this, 0.25f, fade, Timer::Fade);
    // Rolling up runs from 0.1 s to 0.25 s and the fade from there to 0.35 s, so the paper is gone
    // before the report.
    Qv::addSchedule(this, 0.45f, report, Timer::Closed);
}

Node* RollpaperHObject::addContent() {
    // The frame is drawn around its origin, so the content's top right corner lies in the middle of its content size.
    Node* content = Qv::add(this, Node::create(), At::center(), kContentZ);
    // `onEnter` sets this size, so content has to be added after the scroll has entered the scene.
    // With a size of 600 by 540, the corner at (300, 270) makes the content span -300 to 300 and
    // -270 to 270, centred on the paper.
    content->setContentSize(getContentSize());
    content->setAnchorPoint({1, 1});
    Qv::fadeIn(content, 0.1f);
    return content;
}
