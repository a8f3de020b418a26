/*
 * Times two pieces of work against each other within one benchmark and prints the ratio of the
 * two. compare and reportRatio leave the result in reportedRatio, which main reads once the
 * benchmarks have run.
 */
#include "support/Ratio.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace bench {
namespace {

constexpr int kWarmUpRounds = 3;

// Each report overwrites the one before, so main prints the latest. It stays empty if no benchmark
// reports, and the program then exits with 1.
std::optional<double> reportedRatio;

double millisecondsOf(const Side& side) {
    if (side.prepare) side.prepare();
    const auto start = std::chrono::steady_clock::now();
    side.work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. Needs at least one value; of an even count it takes the upper middle one, so
// 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void compare(benchmark::State& state, const Side& measured, const Side& baseline) {
    // These times are dropped, so that first-run costs such as cold caches stay out of the
    // medians.
    for (int round = 0; round < kWarmUpRounds; ++round) {
        millisecondsOf(measured);
        millisecondsOf(baseline);
    }
    std::vector<double> measuredTimes;
    std::vector<double> baselineTimes;
    for ([[maybe_unused]] auto iteration : state) {
        measuredTimes.push_back(millisecondsOf(measured));
        baselineTimes.push_back(millisecondsOf(baseline));
    }
    state.counters["measured_ms"] = median(measuredTimes);
    state.counters["baseline_ms"] = median(baselineTimes);
    reportRatio(state, median(measuredTimes) / median(baselineTimes));
}

void reportRatio(benchmark::State& state, double ratio) {
    state.counters["ratio"] = ratio;
    reportedRatio = ratio;
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!bench::reportedRatio) {
        fmt::print(stderr, "The benchmark reported no ratio.\n");
        return 1;
    }
    fmt::print("{} ratio {:.3f}\n", std::filesystem::path(argv[0]).filename().string(), *bench::reportedRatio);
}
