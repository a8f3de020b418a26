#include "server/ConnectionPool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <netinet/in.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "server/ReceivedBytes.h"

namespace server {
namespace {

/// Longer than any step of a client on the same machine takes while the server keeps up. A connection that has not
/// been answered yet is never ended sooner, so a newcomer cannot be pushed out by those that come after it.
constexpr auto kPatience = std::chrono::milliseconds(250);
/// Handshakes of one address under way at once: more than the clients of a few players begin together, and few enough
/// that an address that opens connections without end cannot spend the cores on them. The others wait, within their
/// time for the handshake, before the server's part of it.
constexpr int kHandshakesPerAddress = 3;
/// How late a deadline may be acted on.
constexpr auto kTick = std::chrono::milliseconds(100);

}  // namespace

thread_local ConnectionPool* ConnectionPool::currentPool = nullptr;
thread_local ConnectionPool::Connection* ConnectionPool::currentConnection = nullptr;

ConnectionPool::ConnectionPool(const ConnectionLimits& limits)
    : limits(limits), reaper([this] { reap(); }), watchdog([this] { watch(); }) {}

ConnectionPool::~ConnectionPool() { shutdown(); }

void ConnectionPool::enqueue(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    Connection& connection = connections.emplace_back();
    connection.self = std::prev(connections.end());
    connection.task = std::move(task);
    connection.arrived = connection.since = Clock::now();
    queue.push_back(&connection);
    ++open;
    if (stopping) end(connection);
    makeRoom();
    // The limit holds for the open connections; those that are closing may keep as many workers for a moment more.
    if (queue.size() > idleWorkers && workers.size() < 2 * static_cast<size_t>(limits.connections)) {
        workers.emplace_back([this] { work(); });
    }
    taskArrived.notify_one();
}

void ConnectionPool::shutdown() {
    {
        const std::lock_guard lock(mutex);
        if (stopping && !watchdog.joinable()) return;
        stopping = true;
        for (Connection& connection : connections) {
            if (connection.phase == Phase::Processing) {
                closeAfterAnswer(connection);
            } else {
                end(connection);
            }
        }
    }
    taskArrived.notify_all();
    doomArrived.notify_all();
    stopped.notify_all();
    for (std::thread& worker : workers) worker.join();
    reaper.join();
    watchdog.join();
}

template <typename Change>
void ConnectionPool::changeCurrent(const Change& change) {
    if (currentPool == nullptr) return;
    const std::lock_guard lock(currentPool->mutex);
    change(*currentPool, *currentConnection);
}

void ConnectionPool::handshakeStarted(int socket) {
    if (currentPool == nullptr) return;
    ConnectionPool& pool = *currentPool;
    Connection& connection = *currentConnection;
    std::unique_lock lock(pool.mutex);
    if (connection.socket >= 0) return;
    connection.socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    // Without a duplicate nothing could end it later, so it is not served at all.
    if (connection.socket < 0) ::shutdown(socket, SHUT_RDWR);
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (connection.socket >= 0 && getpeername(connection.socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
        peer.sin_family == AF_INET) {
        connection.peer = peer.sin_addr.s_addr;
    }
    if (connection.socket < 0 || connection.ended) {
        pool.end(connection);
        return;
    }
    // Now it can be told whether it has sent anything, and a flood of silent ones is ended as it comes.
    pool.makeRoom();
    // Before the server's part of the handshake, which is what costs: within the time for the handshake.
    if (pool.shaking(connection.peer) > kHandshakesPerAddress && !connection.ended) {
        connection.waitingToShake = true;
        connection.turnToShake.wait(lock, [&] { return !connection.waitingToShake; });
    }
}

int ConnectionPool::shaking(std::uint32_t peer) const {
    return static_cast<int>(std::ranges::count_if(connections, [peer](const Connection& connection) {
        return connection.peer == peer && connection.phase == Phase::Handshake && !connection.ended &&
               !connection.waitingToShake;
    }));
}

void ConnectionPool::passTurnToShake(std::uint32_t peer) {
    if (peer == 0 || shaking(peer) >= kHandshakesPerAddress) return;
    // The one that has waited the longest, as the connections are kept in the order in which they came.
    const auto next = std::ranges::find_if(connections, [peer](const Connection& connection) {
        return connection.peer == peer && connection.waitingToShake;
    });
    if (next == connections.end()) return;
    next->waitingToShake = false;
    next->turnToShake.notify_one();
}

void ConnectionPool::handshakeFinished() {
    changeCurrent([](ConnectionPool& pool, Connection& connection) {
        // Later handshake messages must not win a connection more time.
        if (connection.phase != Phase::Handshake) return;
        enter(connection, Phase::Waiting, pool.limits.idleSeconds + pool.limits.requestSeconds);
        pool.passTurnToShake(connection.peer);
    });
}

void ConnectionPool::requestRead() {
    changeCurrent([](ConnectionPool&, Connection& connection) {
        // The deadline stays: it is for the whole request.
        if (connection.phase == Phase::Waiting) connection.phase = Phase::Receiving;
    });
}

void ConnectionPool::requestComplete() {
    changeCurrent([](ConnectionPool&, Connection& connection) {
        if (connection.phase == Phase::Receiving) enter(connection, Phase::Processing);
    });
}

void ConnectionPool::answerReady() {
    changeCurrent([](ConnectionPool& pool, Connection& connection) {
        enter(connection, Phase::Writing, pool.limits.answerSeconds);
    });
}

void ConnectionPool::answered() {
    changeCurrent([](ConnectionPool& pool, Connection& connection) {
        ++connection.served;
        if (connection.lastAnswer || connection.ended) {
            pool.end(connection);
            return;
        }
        enter(connection, Phase::Waiting, pool.limits.idleSeconds + pool.limits.requestSeconds);
        // Now that it has been served, it may give way to one that waits.
        pool.makeRoom();
    });
}

void ConnectionPool::closeAfterAnswer() {
    changeCurrent([](ConnectionPool& pool, Connection& connection) { pool.closeAfterAnswer(connection); });
}

bool ConnectionPool::closing() {
    bool last = false;
    changeCurrent([&last](ConnectionPool&, Connection& connection) { last = connection.lastAnswer; });
    return last;
}

bool ConnectionPool::abandoned() {
    bool givenUp = false;
    int socket = -1;
    changeCurrent([&](ConnectionPool&, Connection& connection) {
        givenUp = connection.pushedOut || connection.ended;
        socket = connection.socket;
    });
    if (givenUp || socket < 0) return givenUp;
    // The client's end comes as a hang-up, or as an error when it left unread bytes behind, whatever it sent before.
    pollfd watched{socket, POLLRDHUP, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void ConnectionPool::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        ++idleWorkers;
        taskArrived.wait(lock, [this] { return stopping || !queue.empty(); });
        --idleWorkers;
        if (queue.empty()) return;
        Connection& connection = *queue.front();
        queue.pop_front();
        run(connection, lock);
    }
}

void ConnectionPool::reap() {
    std::unique_lock lock(mutex);
    for (;;) {
        doomArrived.wait(lock, [this] { return stopping || !doomed.empty(); });
        // When stopping, every task that had not begun is here by now. Each runs: it closes its socket.
        if (doomed.empty()) return;
        Connection& connection = *doomed.front();
        doomed.pop_front();
        run(connection, lock);
    }
}

void ConnectionPool::run(Connection& connection, std::unique_lock<std::mutex>& lock) {
    enter(connection, Phase::Handshake, limits.handshakeSeconds);
    const std::function<void()> task = std::move(connection.task);
    lock.unlock();

    currentPool = this;
    currentConnection = &connection;
    task();
    currentPool = nullptr;
    currentConnection = nullptr;

    lock.lock();
    if (connection.socket >= 0) close(connection.socket);
    release(connection);
    const std::uint32_t peer = connection.peer;
    connections.erase(connection.self);
    passTurnToShake(peer);
    makeRoom();
}

void ConnectionPool::watch() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const Clock::time_point now = Clock::now();
        for (Connection& connection : connections) {
            // A request that is cut short cannot be answered: its TLS record would be broken off in the middle.
            if (!connection.ended && connection.deadline <= now) end(connection);
        }
        // Those that were too young to give way a moment ago may be old enough now.
        makeRoom();
        stopped.wait_for(lock, kTick);
    }
}

void ConnectionPool::enter(Connection& connection, Phase phase, int secondsAllowed) {
    connection.phase = phase;
    connection.since = Clock::now();
    connection.deadline =
        secondsAllowed > 0 ? connection.since + std::chrono::seconds(secondsAllowed) : Clock::time_point::max();
}

void ConnectionPool::makeRoom() {
    if (open <= limits.connections) return;
    const Clock::time_point now = Clock::now();
    // How many each address holds. Those whose address is not known yet, as they wait for a worker, are counted as
    // one address, as they may well be: a flood comes faster than the workers take it.
    std::map<std::uint32_t, int> held;
    for (const Connection& connection : connections) {
        if (connection.counted) ++held[connection.peer];
    }
    const auto holding = [&held](const Connection& connection) { return held[connection.peer]; };
    // Within an address: first what has sent nothing since it came, then what has been idle or slow the longest, then
    // what has been served most, each ended at once; then those in hand, each after its answer: the one served most,
    // else, while its address holds more than one, the one in hand the longest, for long, which is then waiting, as
    // nothing else takes so long: it gives up its wait. The wait for a worker is the server's own, so one that waits
    // has no rank, and nor has one too young to have been answered. 0 is no rank.
    using Rank = std::tuple<int, Clock::duration::rep>;
    const auto rank = [&](const Connection& connection) {
        if (!connection.counted || connection.phase == Phase::Queued) return Rank(0, 0);
        if (connection.phase == Phase::Processing) {
            if (connection.served > 0) return Rank(2, connection.served);
            const auto inHand = now - connection.since;
            return holding(connection) > 1 && inHand >= kPatience ? Rank(1, inHand.count()) : Rank(0, 0);
        }
        const auto age = now - connection.arrived;
        const bool silent = connection.phase == Phase::Handshake && connection.socket >= 0 && age >= kPatience &&
                            receivedBytes(connection.socket) == std::optional<std::uint64_t>(0);
        if (silent) return Rank(6, age.count());
        const auto idle = now - connection.since;
        if (idle >= kPatience) return Rank(5, idle.count());
        return connection.served > 0 ? Rank(4, connection.served) : Rank(0, 0);
    };
    // Ranked once, as the kernel is asked about some.
    std::vector<std::pair<Rank, Connection*>> candidates;
    for (Connection& connection : connections) {
        if (const Rank ranked = rank(connection); std::get<0>(ranked) > 0) candidates.emplace_back(ranked, &connection);
    }
    // The address that holds the most gives one up first. The only connection of an address is never ended while
    // another address holds more: what that one holds gives way in a moment, when it is old enough.
    while (open > limits.connections) {
        const bool crowded = std::ranges::any_of(held, [](const auto& address) { return address.second > 1; });
        std::pair<Rank, Connection*>* chosen = nullptr;
        for (auto& candidate : candidates) {
            Connection& connection = *candidate.second;
            if (!connection.counted || (crowded && holding(connection) == 1)) continue;
            const bool before = chosen == nullptr || holding(connection) > holding(*chosen->second) ||
                                (holding(connection) == holding(*chosen->second) && candidate.first > chosen->first);
            if (before) chosen = &candidate;
        }
        if (chosen == nullptr) return;
        Connection& victim = *chosen->second;
        if (victim.phase != Phase::Processing) {
            end(victim);
        } else {
            victim.pushedOut = holding(victim) > 1 && now - victim.since >= kPatience;
            closeAfterAnswer(victim);
        }
        --held[victim.peer];
    }
}

void ConnectionPool::closeAfterAnswer(Connection& connection) {
    connection.lastAnswer = true;
    release(connection);
}

void ConnectionPool::end(Connection& connection) {
    if (connection.phase == Phase::Queued && !connection.ended) {
        queue.remove(&connection);
        doomed.push_back(&connection);
        doomArrived.notify_one();
    }
    if (connection.socket >= 0) ::shutdown(connection.socket, SHUT_RDWR);
    const bool wasShaking = connection.phase == Phase::Handshake && !connection.ended && !connection.waitingToShake;
    connection.ended = true;
    connection.deadline = Clock::time_point::max();
    release(connection);
    if (connection.waitingToShake) {
        connection.waitingToShake = false;
        connection.turnToShake.notify_one();
    }
    if (wasShaking) passTurnToShake(connection.peer);
}

void ConnectionPool::release(Connection& connection) {
    if (!connection.counted) return;
    connection.counted = false;
    --open;
}

}  // namespace server
