#pragma once

#include <cstdint>
#include <random>

#include "server/base/Json.h"

namespace server {

/// The game's chance. A seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : engine(seed) {}

    /// Both bounds are included.
    int between(int low, int high) { return low + static_cast<int>(engine() % (high - low + 1)); }

    /// One of the rows, by their "weight".
    const Json& pick(const Json& rows) {
        int total = 0;
        for (const Json& row : rows) total += number(row, "weight");
        int roll = total > 0 ? between(1, total) : 1;
        for (const Json& row : rows) {
            roll -= number(row, "weight");
            if (roll <= 0) return row;
        }
        throw std::runtime_error("a table has nothing to draw");
    }

private:
    std::mt19937_64 engine;
};

}  // namespace server
