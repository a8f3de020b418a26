#pragma once

#include <functional>

/// Long work that would hold a frame, done off the thread that runs the frames.
namespace eng::worker {

/// What the work gives to do with its result, on the main loop.
using Then = std::function<void()>;

/// Runs `work` on a thread of its own, and what it gives in the first frame after it has ended, in order of starting
/// among the results that are ready together. When the machine gives no thread, the work runs at once on this one.
void run(std::function<Then()> work);
/// Whether work has started whose result has not been handed over yet.
bool isBusy();
/// Returns once all the work that has started has ended; what it gives still waits for its frame.
void waitUntilIdle();

}  // namespace eng::worker
