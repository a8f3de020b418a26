#pragma once

#include "net/ResultCode.h"

class QvOMission;

/// The daily missions.
class QvApiMission {
public:
    static void getData(const ResultCallback& callback);
    /// Claims the reward, which arrives as a present, and marks the mission done.
    static void check(QvOMission* mission, const ResultCallback& callback);
};
