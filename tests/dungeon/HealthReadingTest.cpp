/*
 * Checks the colour and the text of a hit point reading at its limits.
 */
#include <gtest/gtest.h>

#include "dungeon/quest/HealthReading.h"

TEST(HealthReading, ColourFollowsTheTruncatedPercent) {
    constexpr Color3 kRed{250, 160, 160}, kAmber{250, 212, 150}, kGreen{160, 245, 222};
    // 159 of 1000 is 15.9 percent, cut to 15 and red, while 161 gives 16 and amber; likewise 509
    // gives 50 and 511 gives 51, the first green.
    const std::pair<int, Color3> cases[] = {{159, kRed}, {161, kAmber}, {509, kAmber}, {511, kGreen}};
    for (const auto& [hp, color] : cases) EXPECT_TRUE(HealthReading(hp, 1000).color() == color) << hp;
}

TEST(HealthReading, ShowsTheFullMarkAsFullAndSurvivesAMaximumOfZero) {
    // A value of -1 stands for full hit points.
    EXPECT_EQ(HealthReading(-1, 80).text(), "體力  80/80 (100%)");
    EXPECT_FALSE(HealthReading(-1, 80).isHurt());
    EXPECT_EQ(HealthReading(5, 0).text(), "體力  5/0 (0%)");
}
