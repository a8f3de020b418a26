#pragma once

#include <cstddef>
#include <functional>
#include <optional>

/// The largest single allocation that the work makes, on any thread, in bytes. Nothing in a build without
/// AddressSanitizer, whose hooks tell of each allocation.
std::optional<std::size_t> largestAllocation(const std::function<void()>& work);
