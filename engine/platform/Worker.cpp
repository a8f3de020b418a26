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
    static auto* state = new Workers;
    return *state;
}

void runOn(const std::function<Then()>& work, std::promise<Then>& result) {
    try {
        result.set_value(work());
    } catch (...) {
        result.set_exception(std::current_exception());
    }
}

}  // namespace

void run(std::function<Then()> work) {
    auto result = std::make_shared<std::promise<Then>>();
    std::shared_future<Then> given = result->get_future().share();
    {
        const std::scoped_lock lock(workers().mutex);
        ++workers().running;
        ++workers().unhandled;
    }
    const auto onThread = [work, result] {
        runOn(work, *result);
        const std::scoped_lock lock(workers().mutex);
        --workers().running;
        workers().ended.notify_all();
    };
    try {
        std::thread(onThread).detach();
    } catch (const std::system_error&) {
        onThread();
    }
    whenReady(given, [given] {
        {
            const std::scoped_lock lock(workers().mutex);
            --workers().unhandled;
        }
        given.get()();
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
