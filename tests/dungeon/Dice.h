#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"

/// Seeds the game's chance so that the next draw between the bounds is `roll`.
inline void loadDice(int roll, int low, int high) {
    for (std::uint32_t seed = 0; seed < 10000; ++seed) {
        eng::rng::seed(seed);
        if (eng::rng::between(low, high) != roll) continue;
        eng::rng::seed(seed);
        return;
    }
    FAIL() << "no seed rolls " << roll;
}
