#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "server/base/Settings.h"

namespace server {

/// The library's task queue, whose tasks are connections: each runs on a worker of its own at once, as the library
/// does the handshake and reads requests with blocking calls. A watchdog ends a connection that takes too long over a
/// part of its work, which a timeout on each read cannot bound. A connection beyond the limit makes room at once, and
/// the address that holds the most connections gives one up: of its connections, the one that has sent nothing since
/// it came, or that has been idle or slow the longest, or else the one that has been served most, is ended; else the
/// one in hand that has been served most, after its answer, or the one whose request has been in hand the longest, for
/// long, which is then waiting, as nothing else takes so long: it gives up its wait. The only connection of an address
/// is never ended while another address holds more, so that a player's kept connection outlasts a flood from other
/// addresses. One that waits for a worker is left alone: it may well have sent its request, which only a worker
/// can tell. An address has a few handshakes under way at once; the next waits for one of them to end before the
/// server's part of it.
///
/// The library tells nothing of the connection that a task serves, so the hooks below learn it on the task's own
/// thread: the handshake brings the socket, the handlers tell where the request stands.
class ConnectionPool : public httplib::TaskQueue {
public:
    explicit ConnectionPool(const ConnectionLimits& limits);
    ~ConnectionPool() override;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void enqueue(std::function<void()> task) override;
    /// Ends every connection and waits for the workers.
    void shutdown() override;

    // For the connection of the calling thread; a thread of no pool is left alone.
    static void handshakeStarted(int socket);
    static void handshakeFinished();
    /// Its headers have been read.
    static void requestRead();
    /// Its body has been read; what follows is the server's own work.
    static void requestComplete();
    static void answerReady();
    /// The answer has been handed to the socket.
    static void answered();
    static void closeAfterAnswer();
    /// Whether its answer is the last on the connection.
    static bool closing();
    /// Whether nobody will take its answer: the client has closed the connection, or the connection was ended or
    /// must make room for another while its request waits.
    static bool abandoned();

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Queued, Handshake, Waiting, Receiving, Processing, Writing };

    struct Connection {
        std::function<void()> task;
        std::list<Connection>::iterator self;
        Phase phase = Phase::Queued;
        Clock::time_point arrived;
        Clock::time_point since;
        Clock::time_point deadline = Clock::time_point::max();
        /// A duplicate of the library's descriptor, so that it still names this connection when it is shut down.
        int socket = -1;
        /// The client's address, once the handshake has begun; 0 before.
        std::uint32_t peer = 0;
        int served = 0;
        bool ended = false;
        bool lastAnswer = false;
        /// Its request was in hand for long when room was wanted: if it waits, it gives up.
        bool pushedOut = false;
        /// Its handshake waits for fewer of its address's to be under way.
        bool waitingToShake = false;
        std::condition_variable turnToShake;
        /// Among the open ones, which neither are ended nor end after this answer.
        bool counted = true;
    };

    /// Each takes the mutex.
    template <typename Change>
    static void changeCurrent(const Change& change);
    void work();
    /// Runs the tasks that were ended before they began, which takes only a moment each, apart from the workers.
    void reap();
    void watch();
    void run(Connection& connection, std::unique_lock<std::mutex>& lock);

    /// Without a time allowed, the phase has no deadline.
    static void enter(Connection& connection, Phase phase, int secondsAllowed = 0);
    /// How many handshakes of the address are under way, apart from those that wait.
    int shaking(std::uint32_t peer) const;
    /// Lets the address's handshake that has waited the longest go on, if there is room.
    void passTurnToShake(std::uint32_t peer);
    /// Ends connections while more than the limit are open and some can give way.
    void makeRoom();
    void closeAfterAnswer(Connection& connection);
    /// Shuts the socket down, or has the handshake do it when it is not known yet.
    void end(Connection& connection);
    void release(Connection& connection);

    static thread_local ConnectionPool* currentPool;
    static thread_local Connection* currentConnection;

    const ConnectionLimits limits;
    std::mutex mutex;
    std::condition_variable taskArrived;
    std::condition_variable doomArrived;
    std::condition_variable stopped;
    std::list<Connection> connections;
    std::list<Connection*> queue;
    std::list<Connection*> doomed;
    std::vector<std::thread> workers;
    size_t idleWorkers = 0;
    int open = 0;
    bool stopping = false;
    std::thread reaper;
    std::thread watchdog;
};

}  // namespace server
