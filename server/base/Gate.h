#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace server {

/// Lets at most so many threads through at once, in the order in which they came.
class Gate {
public:
    explicit Gate(int width) : width(width) {}

    template <typename Work>
    void pass(Work&& work) {
        enter();
        try {
            work();
        } catch (...) {
            leave();
            throw;
        }
        leave();
    }

private:
    void enter() {
        std::unique_lock lock(mutex);
        const std::uint64_t ticket = nextTicket++;
        turn.wait(lock, [&] { return ticket == serving && inside < width; });
        ++serving;
        ++inside;
        // The next in line may fit as well.
        turn.notify_all();
    }

    void leave() {
        const std::lock_guard lock(mutex);
        --inside;
        turn.notify_all();
    }

    const int width;
    std::mutex mutex;
    std::condition_variable turn;
    std::uint64_t nextTicket = 0;
    std::uint64_t serving = 0;
    int inside = 0;
};

}  // namespace server
