/*
 * Checks that the pacer turns display frames of any length into steady game steps of a sixtieth of
 * a second.
 */
#include "engine/platform/FramePacer.h"

using namespace eng;

namespace {

constexpr double kStep = 1.0 / 60;

TEST(FramePacerTest, TheGameRunsAtItsOwnRateOnAnyDisplay) {
    for (const int displayRate : {24, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < displayRate * 10; ++frame) steps += pacer.takeSteps(1.0 / displayRate, kStep);
        EXPECT_EQ(steps, 600) << displayRate;
    }
}

TEST(FramePacerTest, NeitherAStallNorJitterUpsetsTheFramesAfterIt) {
    FramePacer pacer;
    EXPECT_EQ(pacer.takeSteps(30, kStep), FramePacer::kMaxCatchUp);
    // Frames swing between about 14.7 and 18.7 ms, yet each must take exactly one step.
    for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(pacer.takeSteps(kStep + (frame % 2 ? 0.002 : -0.002), kStep), 1);
}

}  // namespace
