/*
 * Plays the result of a smithy upgrade over a darkened screen: first the blows, then the ending
 * for success or failure, after which the layer closes itself. Each stage starts the next by timer
 * or callback, and `closeLocked` decides when a tap may end it early.
 */
#include "smithy/EquipLevelUpAnimationLayer.h"

#include "frame/Callback.h"
#include "frame/QvKit.h"
#include "smithy/Forging.h"

namespace {

constexpr int kSuccessSound = 14;
constexpr int kFailureSound = 15;
constexpr int kGoodEnding = 1;
constexpr int kBadEnding = 2;

// The blows have timer 2.
enum Timer { Start = 1, Verdict = 3, Close };

}  // namespace

void EquipLevelUpAnimationLayer::setData(QvOEquip* piece, int change) {
    equip = piece;
    result = change;
}

void EquipLevelUpAnimationLayer::onEnter() {
    Layer::onEnter();
    Forging::loadData();
    Forging::darken(this, 0);
    const auto start = [this] { startAnimation(); };
    Qv::addSchedule(this, Forging::kDarkenSeconds, start, Timer::Start);

    const auto skip = [this](const Touch&) {
        if (!closeLocked) close();
    };
    // Claims touches even while closing is locked, so that they do not reach what lies beneath.
    addTouchListener({.swallow = true, .onBegan = [](const Touch&) { return true; }, .onEnded = skip});
}

void EquipLevelUpAnimationLayer::onExit() {
    animations::removeAllData();
    Layer::onExit();
}

void EquipLevelUpAnimationLayer::startAnimation() {
    player = Forging::strike(this, [this] { startAnimation2(); });
    const auto sound = [this] { QvAudio::playSound(SoundGroup::Smithy, succeeded() ? kSuccessSound : kFailureSound); };
    Qv::addSchedule(this, 2.5f, sound, Timer::Verdict);
}

void EquipLevelUpAnimationLayer::startAnimation2() {
    closeLocked = false;
    player->onPlayEnd = [this] {
        // Taps are ignored until the timer closes the layer, which keeps its removal out of the
        // player's own callback.
        closeLocked = true;
        const auto leave = [this] { close(); };
        Qv::addSchedule(this, 0.05f, leave, Timer::Close);
    };
    player->play(Qv::format("ev_100_%d/0", succeeded() ? kGoodEnding : kBadEnding), 1);
}

void EquipLevelUpAnimationLayer::close() {
    // Locked first, so that a later tap cannot run `closeFunction` again.
    closeLocked = true;
    callIfSet(closeFunction);
    removeFromParent();
}
