/*
 * Dims the screen, starts one of three animations after 0.1 seconds, and closes when it ends or is
 * tapped. Both ways out go through endAnimation, which calls onEnd. The animation data is added in
 * onEnter and removed in onExit.
 */
#include "dungeon/quest/BathHealingAnimationLayer.h"

#include "dungeon/quest/Bathhouse.h"
#include "engine/anim/AnimationPlayer.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr char kData[] = "ev_102";
constexpr int kStartTimer = 1;

}  // namespace

int BathHealingAnimationLayer::variantFor(int roll) {
    constexpr int kRarestUpTo = 5;
    constexpr int kRareUpTo = 25;
    // Rolls 1 to 5 give 2, rolls 6 to 25 give 1, and the other 75 give 0.
    if (roll <= kRarestUpTo) return 2;
    return roll <= kRareUpTo ? 1 : 0;
}

void BathHealingAnimationLayer::onEnter() {
    Layer::onEnter();
    animations::addData("008/ev_102.ssbp");
    Qv::addDimmer(this, 150, 0.1f);
    const auto start = [this] { play(); };
    Qv::addSchedule(this, 0.1f, start, kStartTimer);

    const auto skip = [this](const Touch&) {
        QvAudio::playSound(Sound::Confirm);
        endAnimation();
    };
    addTouchListener({.swallow = true, .onBegan = [](const Touch&) { return true; }, .onEnded = skip});
}

void BathHealingAnimationLayer::onExit() {
    animations::removeData(kData);
    Layer::onExit();
}

void BathHealingAnimationLayer::play() {
    AnimationPlayer* player = Qv::add(this, AnimationPlayer::create(kData), At::center(), 1);
    player->onPlayEnd = [this] { endAnimation(); };
    player->play(Qv::format("ev_102_%d/0", variantFor(rng::between(1, 100))), 1);
    QvAudio::playSound(SoundGroup::Bathhouse, Bathhouse::kSplashSound);
}

void BathHealingAnimationLayer::endAnimation() {
    // The listeners go first so that no further tap ends the layer again, and the layer goes last
    // because it owns the callback.
    removeTouchListeners();
    callIfSet(onEnd);
    removeFromParent();
}
