/*
 * Collects functions from any thread under a lock and runs them in the thread that calls
 * `runPosted`.
 */
#include "engine/core/MainLoop.h"

#include <mutex>
#include <vector>

namespace eng::mainloop {
namespace {

using WorkList = std::vector<std::function<void()>>;

struct Queue {
    std::mutex mutex;
    WorkList work;
};

Queue& queue() {
    static auto* instance = new Queue;
    return *instance;
}

WorkList takePosted() {
    const std::scoped_lock lock(queue().mutex);
    // Emptying the queue first lets work run without the lock; what it posts waits for the next
    // call.
    return std::exchange(queue().work, {});
}

}  // namespace

void post(std::function<void()> work) {
    const std::scoped_lock lock(queue().mutex);
    queue().work.push_back(std::move(work));
}

void runPosted() {
    for (const auto& work : takePosted()) work();
}

void discardPosted() { takePosted(); }

}  // namespace eng::mainloop
