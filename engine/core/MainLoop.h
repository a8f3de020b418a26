#pragma once

#include <functional>

/// Hands work to the thread that runs the frames.
namespace eng::mainloop {

/// Runs the function at the start of a later frame, in order of posting. Safe from any thread.
void post(std::function<void()> work);
/// Runs what was posted before this call.
void runPosted();
void discardPosted();

}  // namespace eng::mainloop
