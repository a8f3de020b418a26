#include "engine/platform/FramePacer.h"

namespace eng {

namespace {

/// A step may come this much of itself early. A display that runs at the game's rate jitters about the step, and
/// would otherwise get none and then two.
constexpr double kEarliness = 0.25;

}  // namespace

int FramePacer::takeSteps(double elapsedSeconds, double stepSeconds) {
    owedSeconds += elapsedSeconds;
    if (owedSeconds > kMaxCatchUp * stepSeconds) {
        owedSeconds = 0;
        return kMaxCatchUp;
    }
    const int steps = static_cast<int>(owedSeconds / stepSeconds + kEarliness);
    owedSeconds -= steps * stepSeconds;
    return steps;
}

}  // namespace eng
