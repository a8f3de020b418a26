#pragma once

#include <mutex>
#include <optional>

#include "server/game/World.h"
#include "server/wire/Http.h"
#include "server/wire/TestControl.h"

namespace server {

struct Endpoint;
struct Request;

/// Turns HTTP requests into answers, one at a time, from any thread. Knows nothing of sockets.
class Gateway {
public:
    Gateway(World& world, bool withTestControl);

    HttpResponse respond(const HttpRequest& request);

    /// Waits for the request in progress and lets no other begin for as long as the lock is held.
    std::unique_lock<std::mutex> pause() { return std::unique_lock(mutex); }

private:
    HttpResponse route(const HttpRequest& request, const std::string& path, const Fault& fault);
    HttpResponse serveFile(const HttpRequest& request, const std::string& path);
    Json callEndpoint(const Endpoint& endpoint, const Request& request);

    World& world;
    std::optional<TestControl> testControl;
    std::mutex mutex;
};

}  // namespace server
