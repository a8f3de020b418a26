// The frames of a walk through two rooms on a floor of 77 rooms, against the same walk on a floor of 8. The aim is at
// most 1.5.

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

void walkEast(const std::function<void()>& runFrame) {
    QvDGCharMe* me = DungeonScene::getMe();
    me->padAngle = QvDGChar::RIGHT_DOWN;
    for (int frame = 0; me->mapPosition.x < kLastColumn; ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the walk was held up");
        runFrame();
    }
}

void floorFrame(benchmark::State& state) {
    const bench::SampleFloors floors;
    const auto walk = [] { walkEast(bench::SampleFloors::runFrame); };
    bench::compare(state, {[&] { startPlay(floors.large); }, walk}, {[&] { startPlay(floors.small); }, walk});
}

BENCHMARK(floorFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
