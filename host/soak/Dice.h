#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <vector>

namespace soak {

/// The soak's own chance, which takes no draw from the game's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}

    std::uint32_t nextSeed() { return engine(); }
    /// Both bounds included.
    int between(int low, int high) { return low + static_cast<int>(engine() % (high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }
    /// Above 0 and below 1.
    double fraction() { return (engine() + 0.5) / 0x1p32; }

    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return pick(std::vector(list));
    }

private:
    std::mt19937 engine;
};

}  // namespace soak
