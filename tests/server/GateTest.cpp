// The gate before the password workers: the senders take turns, and none holds more places than its share.

#include <atomic>
#include <future>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "server/ServerTest.h"
#include "server/base/Gate.h"

namespace server {
namespace {

constexpr auto kAtOnce = std::chrono::seconds(0);
constexpr auto kLong = std::chrono::seconds(10);

TEST(Gate, ASenderThatAsksSeldomGoesBeforeAFlood) {
    Gate gate(1, 8, 16);
    std::mutex mutex;
    std::vector<std::string> order;
    std::latch holding(1);
    std::latch release(1);
    const auto work = [&](const std::string& sender) {
        const Gate::Place place = gate.reserve(sender, kAtOnce);
        ASSERT_NE(place, 0U);
        EXPECT_TRUE(gate.pass(place, [&] {
            const std::lock_guard lock(mutex);
            order.push_back(sender);
        }));
    };
    std::thread first([&] {
        EXPECT_TRUE(gate.pass(gate.reserve("flood", kAtOnce), [&] {
            holding.count_down();
            release.wait();
        }));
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
    EXPECT_EQ(order, (std::vector<std::string>{"owner", "flood", "flood", "flood"}));
}

TEST(Gate, WhenPlacesRunShortANewcomerTakesTheLatestWaitingPlaceOfTheSenderThatHoldsMost) {
    Gate gate(1, 8, 4);
    std::vector<Gate::Place> flood;
    for (int more = 0; more < 4; ++more) flood.push_back(gate.reserve("flood", kAtOnce));
    EXPECT_EQ(gate.reserve("flood", kAtOnce), 0U) << "all places in all are taken";

    // Each newcomer takes one, until the flood holds no more than one of them.
    std::vector<Gate::Place> newcomers;
    for (const char* sender : {"a", "b", "c"}) newcomers.push_back(gate.reserve(sender, kAtOnce));
    EXPECT_THAT(newcomers, testing::Each(testing::Ne(0U)));
    EXPECT_EQ(gate.reserve("d", kAtOnce), 0U) << "everyone holds one";

    int ran = 0;
    const auto work = [&ran] { ++ran; };
    for (int taken = 1; taken < 4; ++taken) EXPECT_FALSE(gate.pass(flood[taken], work)) << taken;
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(gate.pass(flood[0], work));
    for (const Gate::Place place : newcomers) EXPECT_TRUE(gate.pass(place, work));
    EXPECT_EQ(ran, 4);
}

TEST(Gate, PlacesAreLimitedForEachSenderAndARoomThatComesFreeIsTakenAtOnceByTheSenderThatHoldsFewest) {
    Gate perSender(1, 2, 8);
    EXPECT_NE(perSender.reserve("a", kAtOnce), 0U);
    EXPECT_NE(perSender.reserve("a", kAtOnce), 0U);
    EXPECT_EQ(perSender.reserve("a", kAtOnce), 0U) << "a sender holds two at most";

    Gate gate(1, 2, 2);
    const Gate::Place first = gate.reserve("a", kAtOnce);
    EXPECT_NE(gate.reserve("b", kAtOnce), 0U);
    // b came first, but holds one already.
    Gate::Place forB = 0;
    Gate::Place forC = 0;
    std::thread waitingB([&] { forB = gate.reserve("b", std::chrono::milliseconds(300)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::thread waitingC([&] { forC = gate.reserve("c", kLong); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gate.cancel(first);
    waitingC.join();
    waitingB.join();
    EXPECT_NE(forC, 0U);
    EXPECT_EQ(forB, 0U);
    EXPECT_EQ(gate.reserve("d", kAtOnce), 0U) << "the room that c waited for is c's";
    EXPECT_TRUE(gate.pass(forC, [] {}));
}

TEST(Gate, AsManyWaitForRoomAsThereArePlacesAndANewcomerTakesTheTurnToWaitOfTheSenderThatHoldsAndWaitsForMost) {
    Gate gate(1, 2, 2);
    const Gate::Place ofA = gate.reserve("a", kAtOnce);
    const Gate::Place ofB = gate.reserve("b", kAtOnce);
    std::atomic<int> returned = 0;
    std::atomic<Gate::Place> forA = 1;
    std::atomic<Gate::Place> forC = 0;
    std::atomic<Gate::Place> forE = 0;
    const auto waitFor = [&](const std::string& sender, std::atomic<Gate::Place>& result) {
        return std::thread([&, sender] {
            result = gate.reserve(sender, kLong);
            ++returned;
        });
    };
    std::thread waitingA = waitFor("a", forA);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::thread waitingC = waitFor("c", forC);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    // a holds one and waits for another: e takes its turn to wait.
    std::thread waitingE = waitFor("e", forE);
    const auto since = std::chrono::steady_clock::now();
    while (returned == 0 && std::chrono::steady_clock::now() - since < std::chrono::seconds(5)) {
        std::this_thread::yield();
    }
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(forA, 0U);
    EXPECT_EQ(gate.reserve("f", kLong), 0U) << "refused at once: those who wait hold and wait for one each";

    gate.cancel(ofB);
    gate.cancel(ofA);
    for (std::thread* thread : {&waitingA, &waitingC, &waitingE}) thread->join();
    EXPECT_NE(forC, 0U);
    EXPECT_NE(forE, 0U);
}

TEST(Gate, WhenEachHoldsOrWaitsForOneANewcomerThatAskedLessTakesTheTurnToWaitOfTheOneThatAskedMost) {
    Gate gate(1, 8, 2);
    const Gate::Place ofA = gate.reserve("a", kAtOnce);
    const Gate::Place ofB = gate.reserve("b", kAtOnce);
    // Each is refused at once while every place is taken, and each time counts.
    const auto askAgain = [&gate](const std::string& sender, int times) {
        for (int ask = 0; ask < times; ++ask) EXPECT_EQ(gate.reserve(sender, kAtOnce), 0U) << sender;
    };
    askAgain("c", 3);
    askAgain("d", 6);
    std::map<std::string, std::atomic<Gate::Place>> given;
    std::map<std::string, std::thread> waiting;
    const auto waitFor = [&](const std::string& sender) {
        given[sender] = 1;
        waiting[sender] = std::thread([&, sender] { given[sender] = gate.reserve(sender, kLong); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    waitFor("c");
    waitFor("d");
    askAgain("e", 9);
    EXPECT_EQ(gate.reserve("e", kLong), 0U) << "it asked more than any that waits";

    // The first owner takes the turn of d, which asked the most; the second that of c.
    waitFor("owner");
    waiting["d"].join();
    EXPECT_EQ(given["d"], 0U);
    waitFor("other owner");
    waiting["c"].join();
    EXPECT_EQ(given["c"], 0U);
    EXPECT_EQ(gate.reserve("f", kLong), 0U) << "the owners asked no more than f";

    gate.cancel(ofA);
    gate.cancel(ofB);
    waiting["owner"].join();
    waiting["other owner"].join();
    EXPECT_NE(given["owner"], 0U);
    EXPECT_NE(given["other owner"], 0U);
}

TEST(Gate, AWorkThatGivesUpWhileItWaitsForRoomOrForItsTurnLeavesItsPlaceToAnother) {
    Gate gate(1, 8, 2);
    std::latch inside(1);
    std::latch release(1);
    std::thread holder([&] {
        EXPECT_TRUE(gate.pass(gate.reserve("a", kAtOnce), [&] {
            inside.count_down();
            release.wait();
        }));
    });
    inside.wait();
    const Gate::Place inLine = gate.reserve("b", kAtOnce);
    std::atomic<bool> gone = false;
    const Gate::GiveUp giveUp = [&gone] { return gone.load(); };
    auto forTurn = std::async(std::launch::async, [&] {
        return gate.pass(
            inLine, [] { ADD_FAILURE(); }, giveUp);
    });
    while (gate.waiting() == 0) std::this_thread::yield();
    auto forRoom = std::async(std::launch::async, [&] { return gate.reserve("c", kLong, giveUp); });
    EXPECT_EQ(forRoom.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    gone = true;
    EXPECT_FALSE(forTurn.get());
    // The place that b gave up may have come to c as it gave up too: it is given back all the same.
    EXPECT_EQ(forRoom.get(), 0U);
    const Gate::Place next = gate.reserve("d", kAtOnce);
    EXPECT_NE(next, 0U);
    release.count_down();
    holder.join();
    EXPECT_TRUE(gate.pass(next, [] {}));
}

TEST(SenderLimit, ASenderWithAllItsRequestsInHandWaitsWhileAnotherGoesOn) {
    SenderLimit limit(2);
    ASSERT_TRUE(limit.enter("flood", kLong));
    ASSERT_TRUE(limit.enter("flood", kLong));
    std::atomic<bool> third = false;
    std::thread waiting([&] {
        ASSERT_TRUE(limit.enter("flood", kLong));
        third = true;
        limit.leave("flood");
    });
    ASSERT_TRUE(limit.enter("owner", kLong));
    limit.leave("owner");
    // Time enough for the third to come in, were it let in.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(third);
    limit.leave("flood");
    waiting.join();
    EXPECT_TRUE(third);
    limit.leave("flood");
}

TEST(SenderLimit, AWaitEndsAtItsLimitOrWhenItGivesUpAndHoldsNothing) {
    SenderLimit limit(1);
    ASSERT_TRUE(limit.enter("flood", kLong));
    EXPECT_FALSE(limit.enter("flood", std::chrono::milliseconds(100)));
    std::atomic<bool> gone = false;
    auto waiting = std::async(std::launch::async, [&] {
        return limit.enter("flood", std::chrono::hours(1), [&gone] { return gone.load(); });
    });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    gone = true;
    EXPECT_FALSE(waiting.get());
    limit.leave("flood");
    ASSERT_TRUE(limit.enter("flood", kAtOnce)) << "those that gave up took no room";
    limit.leave("flood");
}

}  // namespace
}  // namespace server
