#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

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

    Gate(int width, int placesPerSender, int placesInAll)
        : width(width), placesPerSender(placesPerSender), placesInAll(placesInAll) {}

    /// Takes a place for the sender, waiting for at most so long for one to come free; 0 when none came. As many may
    /// wait as there are places in all, and they too are shared: when as many wait, a newcomer takes the turn to wait
    /// of the latest that waits for the sender that holds and waits for the most, as long as that one would still hold
    /// and wait for more, and is else refused at once.
    template <typename Duration>
    Place reserve(const std::string& sender, Duration longest) {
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
        waiter->wake.wait_for(lock, longest, [&] { return waiter->given != 0 || waiter->cut; });
        if (!waiter->cut) stopWaiting(*waiter);
        const Place place = waiter->given;
        waiters.erase(waiter);
        forgetIdleBeyondBound();
        return place;
    }

    /// Gives back a place that was not passed through; one that was, or that was taken away, is left alone.
    void cancel(Place place) {
        const std::lock_guard lock(mutex);
        const auto found = places.find(place);
        if (found == places.end()) return;
        if (found->second.state == State::InLine) std::erase(senders[found->second.sender].line, place);
        giveBack(found);
    }

    /// Runs the work on the place once its turn has come, and then gives the place back. Returns false, without
    /// running it, when the place was given to another sender before its turn came.
    template <typename Work>
    bool pass(Place place, Work&& work) {
        if (!enter(place)) return false;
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

    /// Whether the sender may wait for room, if need be in the place of another.
    bool roomToWait(const std::string& sender) {
        if (waitingInAll < placesInAll) return true;
        auto heaviest = waiters.end();
        int most = 0;
        for (auto waiter = waiters.begin(); waiter != waiters.end(); ++waiter) {
            const int count = weight(waiter->sender);
            if (!waiter->cut && waiter->given == 0 && count >= most) {
                heaviest = waiter;
                most = count;
            }
        }
        if (heaviest == waiters.end() || most <= weight(sender) + 1) return false;
        stopWaiting(*heaviest);
        heaviest->cut = true;
        heaviest->wake.notify_one();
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

    bool enter(Place place) {
        std::unique_lock lock(mutex);
        const auto found = places.find(place);
        if (found == places.end()) return false;
        found->second.state = State::InLine;
        senders[found->second.sender].line.push_back(place);
        letThrough();
        // Its own, as it outlives the place when the place is taken away; each is woken alone, so that a flood of them
        // is not woken at every change.
        const std::shared_ptr<std::condition_variable> wake = found->second.wake;
        wake->wait(lock, [&] {
            const auto now = places.find(place);
            return now == places.end() || now->second.state == State::Through;
        });
        return places.contains(place);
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

/// Lets each sender have at most so many requests in hand at once; the others wait before they ask for their turn, so
/// that a sender with many connections is not given more turns than one with a few.
class SenderLimit {
public:
    explicit SenderLimit(int most) : most(most) {}

    /// Waits until the sender has room; the request is in hand until `leave`.
    void enter(const std::string& sender) {
        std::unique_lock lock(mutex);
        Hand& hand = hands[sender];
        ++hand.waiting;
        hand.room.wait(lock, [&] { return hand.inHand < most; });
        --hand.waiting;
        ++hand.inHand;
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
