#pragma once

#include <functional>

#include "net/ResultCode.h"

class QvMDungeon;

/// The dungeon tables.
class QvApiMap {
public:
    using FloorCallback = std::function<void(int code, QvMDungeon* floor)>;

    static void getMaster(const ResultCallback& callback);
    /// One floor with what it holds. It is null or lives for the frame; hold a `RefPtr` to keep it.
    static void get(const FloorCallback& callback);
    /// Fills `WqDungeonManager`.
    static void getAll(const ResultCallback& callback);
    /// Reports a floor that could not be built or played.
    static void error(const ValueMap& report, const ResultCallback& callback);
};
