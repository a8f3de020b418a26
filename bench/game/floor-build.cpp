// The cost for each chip of building a floor of 77 rooms, against that of a floor of 8. The aim is at most 1.5.

#include "SampleFloors.h"

namespace {

void floorBuild(benchmark::State& state) {
    const bench::SampleFloors floors;
    const auto chipsOf = [](QvMDungeon* floor) {
        sample::enter(floor);
        return static_cast<double>(DungeonScene::getMapManager()->getMap().size());
    };
    const double chipRatio = chipsOf(floors.large) / chipsOf(floors.small);

    bench::compare(state, {bench::SampleFloors::leave, [&] { sample::enter(floors.large); }},
                   {bench::SampleFloors::leave, [&] { sample::enter(floors.small); }});
    bench::reportRatio(state, state.counters["ratio"] / chipRatio);
}

BENCHMARK(floorBuild)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
