#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace server {

/// Lets at most so many threads through at once, taking the senders in turn: each sender's works go in the order in
/// which they came, and a sender with many waiting goes through no sooner than one with a single work. A sender holds
/// at most so many places, and all of them together so many more, so that those who wait cannot take every worker.
class Gate {
public:
    Gate(int width, int placesPerSender, int placesInAll)
        : width(width), placesPerSender(placesPerSender), placesInAll(placesInAll) {}

    /// Takes a place for the sender, or returns false when it or everyone holds as many as allowed.
    bool reserve(const std::string& sender) {
        const std::lock_guard lock(mutex);
        int& held = places[sender];
        if (held >= placesPerSender || placesTaken >= placesInAll) {
            if (held == 0) places.erase(sender);
            return false;
        }
        ++held;
        ++placesTaken;
        return true;
    }

    /// Waits, for at most so long, until the sender could take a place, and returns whether it could.
    template <typename Duration>
    bool waitForRoom(const std::string& sender, Duration longest) {
        std::unique_lock lock(mutex);
        return turn.wait_for(lock, longest, [&] {
            const auto held = places.find(sender);
            return (held == places.end() || held->second < placesPerSender) && placesTaken < placesInAll;
        });
    }

    /// Gives back a place that was reserved and not passed through.
    void cancel(const std::string& sender) {
        const std::lock_guard lock(mutex);
        giveBack(sender);
    }

    /// Runs the work once the sender's turn has come, on a place reserved for it, and then gives the place back.
    template <typename Work>
    void pass(const std::string& sender, Work&& work) {
        enter(sender);
        try {
            work();
        } catch (...) {
            leave(sender);
            throw;
        }
        leave(sender);
    }

    /// How many works wait for their turn.
    size_t waiting() {
        const std::lock_guard lock(mutex);
        size_t count = 0;
        for (const auto& [sender, line] : lines) count += line.size();
        return count;
    }

private:
    void enter(const std::string& sender) {
        std::unique_lock lock(mutex);
        const std::uint64_t ticket = nextTicket++;
        std::deque<std::uint64_t>& line = lines[sender];
        if (line.empty()) senders.push_back(sender);
        line.push_back(ticket);
        letThrough();
        turn.wait(lock, [&] { return through.contains(ticket); });
        through.erase(ticket);
    }

    void leave(const std::string& sender) {
        const std::lock_guard lock(mutex);
        --inside;
        giveBack(sender);
        letThrough();
    }

    void giveBack(const std::string& sender) {
        --placesTaken;
        if (--places[sender] == 0) places.erase(sender);
    }

    /// With the mutex held: the next senders in turn, as long as there is room.
    void letThrough() {
        for (; inside < width && !senders.empty(); ++inside) {
            const std::string sender = std::move(senders.front());
            senders.pop_front();
            const auto line = lines.find(sender);
            through.insert(line->second.front());
            line->second.pop_front();
            if (line->second.empty()) {
                lines.erase(line);
            } else {
                senders.push_back(sender);
            }
        }
        turn.notify_all();
    }

    const int width;
    const int placesPerSender;
    const int placesInAll;
    std::mutex mutex;
    std::condition_variable turn;
    std::uint64_t nextTicket = 0;
    std::map<std::string, int> places;
    int placesTaken = 0;
    /// The waiting works of each sender, and the senders that have some, in the order of their turns.
    std::map<std::string, std::deque<std::uint64_t>> lines;
    std::deque<std::string> senders;
    std::set<std::uint64_t> through;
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
