#pragma once

#include <cstdint>

/// The one wall clock. It is the system's until `setVirtual`; from then on only frames and `advance` move it.
namespace eng::wallclock {

/// Whole seconds since the epoch.
std::int64_t now();
void setVirtual(std::int64_t secondsSinceEpoch);
void useSystem();
/// Moves a virtual clock; does nothing to the system's.
void advance(double seconds);

}  // namespace eng::wallclock
