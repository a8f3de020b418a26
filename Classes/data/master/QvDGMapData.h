#pragma once

#include "frame/QvCommon.h"

/// One chip of a room pattern or, in a fixed layout, one room of a floor. On the wire it is [x, y, number].
struct QvDGMapData {
    static constexpr int kNoChip = -1;

    /// Empty for anything but an array of three or more.
    static QvDGMapData make(const Json* item);
    /// False, and no change, for anything but an array of three or more.
    bool init(const Json* item);
    bool empty() const { return chipNo == kNoChip; }

    Vec2 mapPosition;
    int chipNo = kNoChip;
};
