#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The one source of chance: a shared MT19937 whose draws are the same with every standard library.
namespace eng::rng {

/// Restarts both `between` and `rand`. Without a call the seed comes from the system.
void seed(std::uint32_t value);
/// Uniform, both bounds included; the bounds may come in either order.
int between(int low, int high);
/// Uniform in [low, high).
float real(float low, float high);
/// Stands in for the C library's `rand`: 0 to 2^31 - 1, from a stream of its own.
int rand();
/// Stands in for `srand`. The value is mixed into the stream, so a run still follows from the one seed and reseeding
/// twice within a second does not repeat the draws.
void srand(std::uint32_t value);

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[between(0, last)]);
    }
}

}  // namespace eng::rng
