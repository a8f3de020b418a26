// The gate before the password workers: the senders take turns, and none holds more places than it may.

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

#include "server/ServerTest.h"
#include "server/base/Gate.h"

namespace server {
namespace {

TEST(Gate, ASenderWithOneWorkGoesBeforeTheRestOfAFlood) {
    Gate gate(1, 8, 16);
    std::mutex mutex;
    std::vector<std::string> order;
    std::latch holding(1);
    std::latch release(1);
    const auto work = [&](const std::string& sender) {
        ASSERT_TRUE(gate.reserve(sender));
        gate.pass(sender, [&] {
            const std::lock_guard lock(mutex);
            order.push_back(sender);
        });
    };
    std::thread first([&] {
        ASSERT_TRUE(gate.reserve("flood"));
        gate.pass("flood", [&] {
            holding.count_down();
            release.wait();
        });
    });
    holding.wait();
    std::vector<std::thread> waiting;
    const auto queue = [&](const std::string& sender) {
        waiting.emplace_back(work, sender);
        // Each in line before the next comes.
        while (gate.waiting() < waiting.size()) std::this_thread::yield();
    };
    for (int more = 0; more < 3; ++more) queue("flood");
    queue("owner");
    release.count_down();
    first.join();
    for (std::thread& thread : waiting) thread.join();
    EXPECT_EQ(order, (std::vector<std::string>{"flood", "owner", "flood", "flood"}));
}

TEST(Gate, PlacesAreLimitedForEachSenderAndForAll) {
    Gate gate(2, 2, 3);
    EXPECT_TRUE(gate.reserve("a"));
    EXPECT_TRUE(gate.reserve("a"));
    EXPECT_FALSE(gate.reserve("a"));
    EXPECT_TRUE(gate.reserve("b"));
    EXPECT_FALSE(gate.reserve("c"));
    EXPECT_FALSE(gate.waitForRoom("c", std::chrono::milliseconds(0)));
    gate.pass("a", [] {});
    EXPECT_TRUE(gate.waitForRoom("c", std::chrono::milliseconds(0)));
    EXPECT_TRUE(gate.reserve("c"));
    gate.cancel("b");
    EXPECT_TRUE(gate.reserve("a"));
}

TEST(SenderLimit, ASenderWithAllItsRequestsInHandWaitsWhileAnotherGoesOn) {
    SenderLimit limit(2);
    limit.enter("flood");
    limit.enter("flood");
    std::atomic<bool> third = false;
    std::thread waiting([&] {
        limit.enter("flood");
        third = true;
        limit.leave("flood");
    });
    limit.enter("owner");
    limit.leave("owner");
    // Time enough for the third to come in, were it let in.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(third);
    limit.leave("flood");
    waiting.join();
    EXPECT_TRUE(third);
    limit.leave("flood");
}

}  // namespace
}  // namespace server
