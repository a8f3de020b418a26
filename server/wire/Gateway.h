#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>

#include "server/base/Gate.h"
#include "server/game/Sweeper.h"
#include "server/game/World.h"
#include "server/wire/Http.h"
#include "server/wire/TestControl.h"

namespace server {

struct Endpoint;
struct PasswordWork;

/// Turns HTTP requests into answers, one at a time, from any thread. Knows nothing of sockets. The slow hashing of
/// passwords is done outside that turn, on the caller's thread, a few at a time, shared fairly among the addresses.
class Gateway {
public:
    Gateway(World& world, bool withTestControl);

    HttpResponse respond(const HttpRequest& request);

    /// Waits for the request and the sweep in progress, and lets no other begin for as long as the locks are held.
    std::pair<std::unique_lock<std::mutex>, std::unique_lock<std::mutex>> pause() {
        return {std::unique_lock(mutex), sweeper.pause()};
    }

private:
    using Turn = std::unique_lock<std::mutex>;

    /// A request that found no room is answered no sooner than a second after it asked, unless nobody will take the
    /// answer.
    HttpResponse refuseForWantOfRoom(const HttpRequest& request, const Endpoint* endpoint,
                                     std::chrono::steady_clock::time_point asked);
    HttpResponse respondInHand(const HttpRequest& request, const std::string& path, const Endpoint* endpoint);
    HttpResponse route(const HttpRequest& request, const std::string& path, const Fault& fault, Turn& turn,
                       Gate::Place& place);
    HttpResponse serveFile(const HttpRequest& request, const std::string& path);
    Json callEndpoint(const Endpoint& endpoint, const HttpRequest& request, const Json& params, Turn& turn,
                      Gate::Place& place);
    /// Gives up the turn while it works, and has it again when it returns or throws. The work goes on the place that
    /// the request took before its turn; one whose place went to another address is refused (409).
    void doOutsideTurn(PasswordWork& work, const HttpRequest& request, Turn& turn, Gate::Place& place);
    void withdraw(int64_t noted);

    World& world;
    std::optional<TestControl> testControl;
    std::mutex mutex;
    Sweeper sweeper;
    Gate passwordWorkers;
    /// Requests in hand for each address, those that may hash apart from the others.
    SenderLimit plainCalls;
    SenderLimit hashingCalls;
    /// The signatures of the requests whose password work is under way: a copy waits for the first.
    std::set<std::string> working;
    std::condition_variable workDone;
};

}  // namespace server
