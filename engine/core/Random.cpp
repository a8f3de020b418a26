/*
 * Draws from two Mersenne Twister generators: `between` and `real` use one, `rand` and `srand` the
 * other, so neither pair shifts the other's sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng::rng {
namespace {

struct Streams {
    explicit Streams(std::uint32_t seed) : shared(seed), classic(~seed) {}

    std::mt19937 shared;
    std::mt19937 classic;
};

Streams& streams() {
    static Streams instance(std::random_device{}());
    return instance;
}

}  // namespace

void seed(std::uint32_t value) { streams() = Streams(value); }

int between(int low, int high) {
    if (low > high) std::swap(low, high);
    constexpr std::uint64_t kOutcomes = std::uint64_t{1} << 32;
    // Needs 64 bits, as the full range of int has 2^32 outcomes. For a span of 6 the limit is
    // 4294967292, and the four draws from there on are repeated.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // Draws from the incomplete last run of values would favour the low numbers.
    const std::uint64_t limit = kOutcomes - kOutcomes % span;
    std::uint64_t draw = streams().shared();
    while (draw >= limit) draw = streams().shared();
    return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float real(float low, float high) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction cannot round up to 1.
    const float fraction = static_cast<float>(streams().shared() >> (32 - kMantissaBits)) / (1 << kMantissaBits);
    return low + (high - low) * fraction;
}

int rand() { return static_cast<int>(streams().classic() >> 1); }

// Mixes in a draw, so the new sequence depends on the earlier state too.
void srand(std::uint32_t value) { streams().classic.seed(streams().classic() ^ value); }

}  // namespace eng::rng
