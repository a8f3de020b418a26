/*
 * Tells the time from the system or from a virtual start plus the seconds added since.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

namespace eng::wallclock {
namespace {

std::optional<std::int64_t> virtualStart;
double virtualElapsed = 0;

}  // namespace

std::int64_t now() {
    return virtualStart ? *virtualStart + static_cast<std::int64_t>(virtualElapsed) : std::time(nullptr);
}

void setVirtual(std::int64_t secondsSinceEpoch) {
    virtualStart = secondsSinceEpoch;
    // Also drops what `advance` added while the system's clock was in use.
    virtualElapsed = 0;
}

void useSystem() { virtualStart.reset(); }

void advance(double seconds) { virtualElapsed += seconds; }

}  // namespace eng::wallclock
