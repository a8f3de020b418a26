#pragma once

namespace eng {

/// Turns real time into whole steps of the game.
class FramePacer {
public:
    /// After a stall the game makes up at most this many steps, and gives up the rest.
    static constexpr int kMaxCatchUp = 5;

    /// Adds the time that has passed, and gives the number of steps now due.
    int takeSteps(double elapsedSeconds, double stepSeconds);
    double getSecondsToNextStep(double stepSeconds) const { return stepSeconds - owedSeconds; }

private:
    double owedSeconds = 0;
};

}  // namespace eng
