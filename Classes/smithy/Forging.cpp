/*
 * Plays the hammer animation with its sounds. playOver dims the screen, waits until the dimming is
 * done and strikes on the dimmer itself, so that one node carries both the timers and the
 * animation. loadData adds the data file for the animation that strike creates.
 */
#include "smithy/Forging.h"

#include "frame/QvKit.h"

namespace Forging {
namespace {

constexpr int kHammerSound = 13;
constexpr int kBlows = 3;
constexpr int kDarknessZ = 90;

// In playOver both timers run on the same dimmer, so their numbers must differ. Blows is 2, which
// makes its key qv_schedule_2.
enum Timer { Start = 1, Blows };

}  // namespace

void loadData() { animations::addData("008/ev_100.ssbp"); }

ColorLayer* darken(Node* parent, int z) { return Qv::addDimmer(parent, 150, kDarkenSeconds, z); }

AnimationPlayer* strike(Node* stage, std::function<void()> onEnd) {
    AnimationPlayer* player = Qv::add(stage, AnimationPlayer::create("ev_100"), At::center(), 1);
    player->onPlayEnd = std::move(onEnd);
    player->play("ev_100_0/0", 1);
    const auto ring = [] { QvAudio::playSound(SoundGroup::Smithy, kHammerSound); };
    scheduler::repeat(stage, Qv::format("qv_schedule_%d", static_cast<int>(Timer::Blows)), 0.5f, ring, kBlows);
    return player;
}

void playOver(Node* screen, std::function<void()> onEnd) {
    Node* darkness = darken(screen, kDarknessZ);
    const auto finish = [darkness, onEnd = std::move(onEnd)] {
        onEnd();
        Qv::fadeOutAndRemove(darkness, 0.1f);
    };
    const auto start = [darkness, finish] { strike(darkness, finish); };
    Qv::addSchedule(darkness, kDarkenSeconds, start, Timer::Start);
}

}  // namespace Forging
