/*
 * Counts each piece of work twice: as running until its thread is done, and as unhandled until the
 * main loop takes its result. The result or the exception crosses over in a shared future, which
 * `whenReady` asks about from frame to frame. One mutex guards both counts.
 */
#include "engine/platform/Worker.h"

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/platform/WhenReady.h"

namespace eng::worker {
namespace {

struct Workers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    int unhandled = 0;
};

Workers& workers() {
    // Not destroyed at exit, since a detached thread may still lock the mutex then.
    static auto* state = new Workers;
    return *state;
}

}  // namespace

void run(std::function<void()> work, std::function<void()> then) {
    auto ended = std::make_shared<std::promise<void>>();
    std::shared_future<void> given = ended->get_future().share();
    {
        const std::scoped_lock lock(workers().mutex);
        ++workers().running;
        ++workers().unhandled;
    }
    auto onThread = [work = std::move(work), ended]() mutable {
        try {
            work();
            ended->set_value();
        } catch (...) {
            ended->set_exception(std::current_exception());
        }
        work = nullptr;
        const std::scoped_lock lock(workers().mutex);
        --workers().running;
        workers().ended.notify_all();
    };
    try {
        // The thread gets a copy, so `onThread` is still whole for the fallback below.
        std::thread(onThread).detach();
    } catch (const std::system_error&) {
        onThread();
    }
    whenReady(given, [given, then = std::move(then)] {
        {
            const std::scoped_lock lock(workers().mutex);
            // Falls before `get` can throw, so that failed work does not leave `isBusy` true.
            --workers().unhandled;
        }
        given.get();
        then();
    });
}

bool isBusy() {
    const std::scoped_lock lock(workers().mutex);
    return workers().unhandled > 0;
}

void waitUntilIdle() {
    std::unique_lock lock(workers().mutex);
    workers().ended.wait(lock, [] { return workers().running == 0; });
}

}  // namespace eng::worker
