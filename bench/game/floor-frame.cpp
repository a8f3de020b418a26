// The frames of a walk through two rooms on a floor of 77 rooms, against the same walk on a floor of 8. The aim is at
// most 1.5.

#include <ctime>
#include <stdexcept>

#include "SampleFloors.h"
#include "dungeon/actors/QvDGCharMe.h"

namespace {

constexpr float kLastColumn = 34;
constexpr int kMostFrames = 600;

void startPlay(QvMDungeon* floor) {
    sample::enter(floor);
    while (!DungeonScene::isAwaitingInput()) Director::getInstance()->step();
    bench::SampleFloors::runFrame();
}

void walkEast() {
    QvDGCharMe* me = DungeonScene::getMe();
    me->padAngle = QvDGChar::RIGHT_DOWN;
    for (int frame = 0; me->mapPosition.x < kLastColumn; ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the walk was held up");
        bench::SampleFloors::runFrame();
    }
}

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Processor time, because a walk is so long that other load would not fall on both floors alike.
struct Cost {
    void addWalkOn(QvMDungeon* floor) {
        startPlay(floor);
        allThreads -= secondsOn(CLOCK_PROCESS_CPUTIME_ID);
        gameThread -= secondsOn(CLOCK_THREAD_CPUTIME_ID);
        walkEast();
        allThreads += secondsOn(CLOCK_PROCESS_CPUTIME_ID);
        gameThread += secondsOn(CLOCK_THREAD_CPUTIME_ID);
    }

    double allThreads = 0;
    double gameThread = 0;
};

void floorFrame(benchmark::State& state) {
    const bench::SampleFloors floors;
    Cost().addWalkOn(floors.small);  // Warms the caches.
    Cost large, small;
    for ([[maybe_unused]] auto iteration : state) {
        large.addWalkOn(floors.large);
        small.addWalkOn(floors.small);
    }
    // A software renderer's threads cost the same on both floors, and would hide what the game itself spends.
    state.counters["ratio_with_renderer"] = large.allThreads / small.allThreads;
    bench::reportRatio(state, large.gameThread / small.gameThread);
}

BENCHMARK(floorFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
