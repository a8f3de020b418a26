#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace server {

/// Lets at most so many threads through at once. Each work first takes a place, of which a sender holds at most so
/// many and all of them together so many more, so that those who wait cannot take every worker. The places are shared
/// fairly when they run short: a newcomer takes the place of the latest waiting work of the sender that holds the
/// most, as long as that one would still hold more than the newcomer, and a place that comes free goes to the waiting
/// sender that holds the fewest. Of the works that hold a place, the one of the sender that has asked for the fewest of
/// late goes next, and each sender's works go in the order in which they came; so a sender that comes now and then goes
/// before those that keep a flood of works waiting, from the flood's first moment on.
class Gate {
public:
    /// Names a place that was taken; 0 is none.
    using Place = std::uint64_t;
    /// Asked now and then while a work waits: whether it should wait no longer. Empty for never.
    using GiveUp = std::function<bool()>;

    Gate(int width, int placesPerSender, int placesInAll)
        : width(width), placesPerSender(placesPerSender), placesInAll(placesInAll) {}

    /// Takes a place for the sender, waiting for at most so long for one to come free; 0 when none came. As many may
    /// wait as there are places in all, and they too are shared: when as many wait, a newcomer takes the turn to wait
    /// of the latest that waits for the sender that holds and waits for the most, as long as that one would still hold
    /// and wait for more; when each would then hold and wait for as many, of the one that has asked the most of late,
    /// as long as the newcomer has asked less. Else it is refused at once.
    template <typename Duration>
    Place reserve(const std::string& sender, Duration longest, const GiveUp& giveUp = {}) {
        std::unique_lock lock(mutex);
        // Counted as it asks, refused or not, so that a flood is known as one from its first moment.
        Sender& asking = senders[sender];
        asking.load = loadNow(asking) + 1;
        asking.loadSince = Clock::now();
        if (const Place place = takeAtOnce(sender)) return place;
        if (longest <= Duration::zero() || !roomToWait(sender)) return 0;
        const auto waiter = waiters.emplace(waiters.end());
        waiter->sender = sender;
        ++senders[sender].waitingForRoom;
        ++waitingInAll;
        waitUntil(lock, waiter->wake, Clock::now() + longest, giveUp,
                  [&] { return waiter->given != 0 || waiter->cut; });
        if (!waiter->cut) stopWaiting(*waiter);
        Place place = waiter->given;
        waiters.erase(waiter);
        // Room that came as it gave up goes to another.
        if (place != 0 && giveUp && giveUp()) {
            giveBack(places.find(std::exchange(place, 0)));
        }
        forgetIdleBeyondBound();
        return place;
    }

    /// Gives back a place that was not passed through; one that was, or that was taken away, is left alone.
    void cancel(Place place) {
        const std::lock_guard lock(mutex);
        withdraw(place);
    }

    /// Runs the work on the place once its turn has come, and then gives the place back. Returns false, without
    /// running it, when the place was given to another sender before its turn came, or when it gave up.
    template <typename Work>
    bool pass(Place place, Work&& work, const GiveUp& giveUp = {}) {
        if (!enter(place, giveUp)) return false;
        try {
            work();
        } catch (...) {
            leave(place);
            throw;
        }
        leave(place);
        return true;
    }

    /// How many works hold a place and wait for their turn.
    size_t waiting() {
        const std::lock_guard lock(mutex);
        return std::ranges::count(places, State::InLine, [](const auto& entry) { return entry.second.state; });
    }

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Reserved, InLine, Through };

    struct Held {
        std::string sender;
        std::shared_ptr<std::condition_variable> wake;
        State state = State::Reserved;
    };

    struct Sender {
        int held = 0;
        int waitingForRoom = 0;
        /// The places that wait for their turn, in the order in which they came.
        std::deque<Place> line;
        /// How often it has asked for a place of late, fading by half every so often.
        double load = 0;
        Clock::time_point loadSince = Clock::now();
    };

    struct Waiter {
        std::string sender;
        std::condition_variable wake;
        Place given = 0;
        /// Its turn to wait went to a sender that held and waited for fewer.
        bool cut = false;
    };

    /// How soon what a sender asked counts for half: long beside a hash, so that a flood is known as one.
    static constexpr std::chrono::seconds kLoadHalfLife{10};
    /// Senders that hold nothing are forgotten beyond so many, so that many addresses cost no more than a few.
    static constexpr size_t kMostRemembered = 1024;
    /// How often a work that waits asks whether to give up.
    static constexpr std::chrono::milliseconds kGiveUpCheck{50};

    Place takeAtOnce(const std::string& sender) {
        Sender& self = senders[sender];
        if (self.held >= placesPerSender) return 0;
        if (placesTaken < placesInAll) return give(sender);
        // Full: the sender that holds the most gives up its latest place that has not gone through.
        auto heaviest = places.end();
        int most = 0;
        for (auto held = places.begin(); held != places.end(); ++held) {
            const int count = senders[held->second.sender].held;
            if (held->second.state != State::Through && count >= most) {
                heaviest = held;
                most = count;
            }
        }
        if (heaviest == places.end() || most <= self.held + 1) return 0;
        Sender& loser = senders[heaviest->second.sender];
        if (heaviest->second.state == State::InLine) std::erase(loser.line, heaviest->first);
        giveBack(heaviest);
        return give(sender);
    }

    /// Whether the sender may wait for room, if need be in the place of another: of the sender that holds and waits
    /// for the most, as long as that one would still hold and wait for more, or else, of those that would then hold
    /// and wait for as many, of the one that has asked the most, as long as the newcomer has asked less.
    bool roomToWait(const std::string& sender) {
        if (waitingInAll < placesInAll) return true;
        using Rank = std::pair<int, double>;
        Rank most(weight(sender) + 1, loadNow(senders[sender]));
        auto chosen = waiters.end();
        for (auto waiter = waiters.begin(); waiter != waiters.end(); ++waiter) {
            if (waiter->cut || waiter->given != 0) continue;
            const Rank rank(weight(waiter->sender), loadNow(senders[waiter->sender]));
            // Its latest that waits, of the sender ranked first.
            if (chosen == waiters.end() ? rank > most : rank >= most) {
                chosen = waiter;
                most = rank;
            }
        }
        if (chosen == waiters.end()) return false;
        stopWaiting(*chosen);
        chosen->cut = true;
        chosen->wake.notify_one();
        return true;
    }

    int weight(const std::string& sender) {
        const Sender& one = senders[sender];
        return one.held + one.waitingForRoom;
    }

    void stopWaiting(const Waiter& waiter) {
        --senders[waiter.sender].waitingForRoom;
        --waitingInAll;
    }

    Place give(const std::string& sender) {
        const Place place = ++lastPlace;
        places.emplace(place, Held{.sender = sender, .wake = std::make_shared<std::condition_variable>()});
        ++senders[sender].held;
        ++placesTaken;
        return place;
    }

    /// With the mutex held. The place is gone; its room goes to the waiting sender that holds the fewest.
    void giveBack(std::map<Place, Held>::iterator held) {
        // A work whose place was taken away learns it.
        held->second.wake->notify_one();
        const std::string sender = std::move(held->second.sender);
        places.erase(held);
        --placesTaken;
        --senders[sender].held;
        forgetIdleBeyondBound();
        offerRoom();
    }

    void offerRoom() {
        while (placesTaken < placesInAll) {
            auto best = waiters.end();
            for (auto waiter = waiters.begin(); waiter != waiters.end(); ++waiter) {
                const Sender& candidate = senders[waiter->sender];
                if (waiter->given != 0 || waiter->cut || candidate.held >= placesPerSender) continue;
                if (best == waiters.end() || isLighter(candidate, senders[best->sender])) best = waiter;
            }
            if (best == waiters.end()) return;
            best->given = give(best->sender);
            best->wake.notify_one();
        }
    }

    /// Whether the sender should have room before the other: it holds fewer places, or as many and has asked less.
    bool isLighter(const Sender& one, const Sender& other) {
        if (one.held != other.held) return one.held < other.held;
        return loadNow(one) < loadNow(other);
    }

    static double loadNow(const Sender& sender) {
        const double halfLives = std::chrono::duration<double>(Clock::now() - sender.loadSince) / kLoadHalfLife;
        return sender.load * std::exp2(-halfLives);
    }

    bool enter(Place place, const GiveUp& giveUp) {
        std::unique_lock lock(mutex);
        const auto found = places.find(place);
        if (found == places.end()) return false;
        found->second.state = State::InLine;
        senders[found->second.sender].line.push_back(place);
        letThrough();
        // Its own, as it outlives the place when the place is taken away; each is woken alone, so that a flood of them
        // is not woken at every change.
        const std::shared_ptr<std::condition_variable> wake = found->second.wake;
        const auto settled = [&] {
            const auto now = places.find(place);
            return now == places.end() || now->second.state == State::Through;
        };
        const bool waited = waitUntil(lock, *wake, Clock::time_point::max(), giveUp, settled);
        if (!places.contains(place)) return false;
        if (!waited) {
            withdraw(place);
            return false;
        }
        // Its turn came at once, or as it gave up: the turn goes to the next.
        if (giveUp && giveUp()) {
            --inside;
            giveBack(places.find(place));
            letThrough();
            return false;
        }
        return true;
    }

    /// With the lock held: waits until the condition holds, the time is over or the work gives up. Whether it holds.
    template <typename Condition>
    static bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Clock::time_point end,
                          const GiveUp& giveUp, const Condition& condition) {
        if (!giveUp && end == Clock::time_point::max()) {
            wake.wait(lock, condition);
            return true;
        }
        if (!giveUp) return wake.wait_until(lock, end, condition);
        while (!condition()) {
            const Clock::time_point now = Clock::now();
            if (now >= end || giveUp()) return false;
            wake.wait_until(lock, end - now < kGiveUpCheck ? end : now + kGiveUpCheck, condition);
        }
        return true;
    }

    /// With the mutex held: a place that has not gone through is given back, from the line if it stands there.
    void withdraw(Place place) {
        const auto found = places.find(place);
        if (found == places.end() || found->second.state == State::Through) return;
        if (found->second.state == State::InLine) std::erase(senders[found->second.sender].line, place);
        giveBack(found);
    }

    void leave(Place place) {
        const std::lock_guard lock(mutex);
        --inside;
        giveBack(places.find(place));
        letThrough();
    }

    /// With the mutex held: the heads of the lines of the senders that have asked least, while there is room.
    void letThrough() {
        for (; inside < width; ++inside) {
            Sender* next = nullptr;
            double lightest = 0;
            for (auto& [name, sender] : senders) {
                if (sender.line.empty()) continue;
                const double load = loadNow(sender);
                if (next == nullptr || load < lightest ||
                    (load == lightest && sender.line.front() < next->line.front())) {
                    next = &sender;
                    lightest = load;
                }
            }
            if (next == nullptr) break;
            Held& through = places.at(next->line.front());
            through.state = State::Through;
            through.wake->notify_one();
            next->line.pop_front();
        }
    }

    /// A sender that holds and waits for nothing is kept for its load, up to a bound.
    void forgetIdleBeyondBound() {
        if (senders.size() <= kMostRemembered) return;
        std::erase_if(senders, [](const auto& entry) {
            const Sender& one = entry.second;
            return one.held == 0 && one.waitingForRoom == 0 && one.line.empty();
        });
    }

    const int width;
    const int placesPerSender;
    const int placesInAll;
    std::mutex mutex;
    Place lastPlace = 0;
    std::map<Place, Held> places;
    int placesTaken = 0;
    std::map<std::string, Sender> senders;
    std::list<Waiter> waiters;
    int waitingInAll = 0;
    int inside = 0;
};

/// Lets each sender have at most so many requests in hand at once; the others wait, for a while, before they ask for
/// their turn, so that a sender with many connections is not given more turns than one with a few.
class SenderLimit {
public:
    explicit SenderLimit(int most) : most(most) {}

    /// Waits until the sender has room, for at most so long and unless it gives up; the request is then in hand until
    /// `leave`. Whether it is.
    bool enter(const std::string& sender, std::chrono::steady_clock::duration longest,
               const Gate::GiveUp& giveUp = {}) {
        constexpr auto kGiveUpCheck = std::chrono::milliseconds(50);
        const auto end = std::chrono::steady_clock::now() + longest;
        std::unique_lock lock(mutex);
        Hand& hand = hands[sender];
        ++hand.waiting;
        const auto room = [&] { return hand.inHand < most; };
        bool given = room();
        while (!given) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= end || (giveUp && giveUp())) break;
            given = hand.room.wait_until(lock, giveUp && end - now > kGiveUpCheck ? now + kGiveUpCheck : end, room);
        }
        --hand.waiting;
        if (!given) {
            if (hand.inHand == 0 && hand.waiting == 0) hands.erase(sender);
            return false;
        }
        ++hand.inHand;
        return true;
    }

    void leave(const std::string& sender) {
        const std::lock_guard lock(mutex);
        const auto hand = hands.find(sender);
        --hand->second.inHand;
        if (hand->second.inHand == 0 && hand->second.waiting == 0) {
            hands.erase(hand);
        } else {
            // Each sender waits apart, so that a leave wakes one of the sender's own.
            hand->second.room.notify_one();
        }
    }

private:
    struct Hand {
        int inHand = 0;
        int waiting = 0;
        std::condition_variable room;
    };

    const int most;
    std::mutex mutex;
    std::map<std::string, Hand> hands;
};

}  // namespace server
