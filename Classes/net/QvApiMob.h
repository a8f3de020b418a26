#pragma once

#include "net/ResultCode.h"

/// The player's own character.
class QvApiMob {
public:
    static void getData(const ResultCallback& callback);
    static void getMaster(const ResultCallback& callback);
};
