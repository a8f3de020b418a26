/*
 * Turns hit points and their maximum into a percentage, a line of text and a colour, after
 * replacing kFull with the maximum.
 */
#include "dungeon/quest/HealthReading.h"

#include "data/RecordSupport.h"
#include "data/owned/QvOMob.h"
#include "frame/QvFormat.h"

HealthReading::HealthReading(int hp, int maximum) : current(hp == QvOMob::kFull ? maximum : hp), maximum(maximum) {}

int HealthReading::percent() const {
    // 50 of 120 gives 41, which color() shows as caution. A maximum of zero gives 0 instead of
    // dividing.
    return maximum > 0 ? records::truncated(static_cast<float>(current) / static_cast<float>(maximum) * 100) : 0;
}

std::string HealthReading::text() const { return Qv::format("%s  %d/%d (%d%%)", "體力", current, maximum, percent()); }

Color3 HealthReading::color() const {
    constexpr int kDangerPercent = 15;
    constexpr int kCautionPercent = 50;
    if (percent() <= kDangerPercent) return {250, 160, 160};
    if (percent() <= kCautionPercent) return {250, 212, 150};
    return {160, 245, 222};
}
