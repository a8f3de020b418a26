#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Every benchmark ends in a ratio of two things measured in the same run, which its program prints last.
namespace bench {

/// One side of a comparison. Only `work` is timed.
struct Side {
    std::function<void()> prepare{};
    std::function<void()> work;
};

/// Runs the sides in turn, once each an iteration, and reports the ratio of their median times. Other load on the
/// machine thus falls on both alike.
void compare(benchmark::State& state, const Side& measured, const Side& baseline);
/// For a ratio that is not one of times.
void reportRatio(benchmark::State& state, double ratio);

}  // namespace bench
