#pragma once

#include "frame/QvCommon.h"

/// The character's hit points as the departure dialog shows them.
struct HealthReading {
    /// `hp` may be `QvOMob::kFull`.
    HealthReading(int hp, int maximum);

    bool isHurt() const { return current < maximum; }
    int percent() const;
    std::string text() const;
    Color3 color() const;

    int current;
    int maximum;
};
