#pragma once

#include <cstddef>
#include <functional>
#include <optional>

/// The largest single allocation that the work makes, on any thread, in bytes. Nothing in a build without
/// AddressSanitizer, whose hooks tell of each allocation.
std::optional<std::size_t> largestAllocation(const std::function<void()>& work);
/// How far the bytes held on the heap rise above what they were before the work, at most, on any thread. Nothing in a
/// build without AddressSanitizer.
std::optional<std::size_t> peakHeldGrowth(const std::function<void()>& work);
