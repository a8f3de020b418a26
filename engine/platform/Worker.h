#pragma once

#include <functional>

/// Long work that would hold a frame, done off the thread that runs the frames.
namespace eng::worker {

/// Runs `work` on a thread of its own, then `then` in the first frame after the work has ended, in order of starting
/// among those that are ready together; an exception from the work is thrown there in place of `then`. When the
/// machine gives no thread, the work runs at once on this one.
///
/// `then` is held, run and dropped on the main loop alone, so it may hold what only the main thread may touch, such as
/// nodes and what holds them. `work` is dropped on its own thread, before its end is counted: it holds only what is its
/// own or is shared safely, and hands its results to `then` through what both hold.
void run(std::function<void()> work, std::function<void()> then);
/// Whether work has started whose result has not been handed over yet.
bool isBusy();
/// Returns once all the work that has started has ended; what it gives still waits for its frame.
void waitUntilIdle();

}  // namespace eng::worker
