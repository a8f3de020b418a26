/*
 * Draws four door panels, an inner and an outer one on each side, and slides them apart or
 * together. onEnter places them closed, and both moves are relative, so openings and closings must
 * alternate, starting with an opening, and each must end before the next begins. A timer as long
 * as the slides or longer then reports through onOpened or onClosed.
 */
#include "flow/hub/MainShutterLayer.h"

#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr float kPanelWidth = 395;

struct Panel {
    int tag;
    float side;  ///< -1 left, 1 right.
    bool outer;
};

constexpr Panel kPanels[] = {{1, -1, false}, {2, 1, false}, {3, -1, true}, {4, 1, true}};

enum Timer { Opened = 1, Closed = 2 };

Action* slide(float seconds, float distance) { return act::easeOut(act::moveBy(seconds, {distance, 0}), 1); }

}  // namespace

void MainShutterLayer::onEnter() {
    Layer::onEnter();
    for (const Panel& panel : kPanels) {
        const At place = At::center(panel.outer ? panel.side * kPanelWidth : 0, 0);
        Sprite* door = Qv::addPixelArt(this, "100/001.pvr.ccz", place, panel.outer ? 10 : 5, panel.tag);
        // Left doors hang by their right edge and right doors by their left, so the inner pair
        // meets in the middle at 0.
        door->setAnchorPoint({panel.side < 0 ? 1 : 0, 0.5f});
        door->setFlippedX(panel.side > 0);
    }
}

void MainShutterLayer::actionOpenShutter() {
    QvAudio::playSound(Sound::ShutterOpen);
    for (const Panel& panel : kPanels) {
        // An inner door first slides behind its outer one; then both leave together.
        const float outwards = panel.side * kPanelWidth;
        Action* first = panel.outer ? act::delay(0.2f) : slide(0.2f, outwards);
        getChildByTag(panel.tag)->runAction(act::sequence({first, act::delay(0.1f), slide(0.2f, outwards)}));
    }
    const auto report = [this] {
        inTheWay = false;
        callIfSet(onOpened);
    };
    Qv::addSchedule(this, 0.5f, report, Timer::Opened);
}

void MainShutterLayer::actionCloseShutter() {
    inTheWay = true;
    QvAudio::playSound(Sound::ShutterClose);
    for (const Panel& panel : kPanels) {
        const float inwards = -panel.side * kPanelWidth;
        // Open doors all stand 790 from the middle: the outer ones go back 395 to their place, the
        // inner ones the whole 790. The slowest slide takes 0.3 seconds, so the report at 0.4
        // finds the doors at rest.
        getChildByTag(panel.tag)->runAction(panel.outer ? slide(0.2f, inwards) : slide(0.3f, 2 * inwards));
    }
    Qv::addSchedule(
        this, 0.4f, [this] { callIfSet(onClosed); }, Timer::Closed);
}
