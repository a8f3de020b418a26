#pragma once

#include <deque>
#include <string>

#include "server/game/World.h"
#include "server/wire/Http.h"

namespace server {

/// What is to go wrong with one request.
struct Fault {
    enum class Kind { None, Lose, Drop, Cut, Garbage, Signature, Code };

    Kind kind = Kind::None;
    int code = 0;
};

/// The routes below "test/", which exist only when a test has started the server. See docs/protocol.md.
class TestControl {
public:
    explicit TestControl(World& world);

    HttpResponse respond(const std::string& route, const std::string& body);

    /// The fault that the next request to this path meets.
    Fault takeFault(const std::string& path);
    void noteCaller(int player);

private:
    struct PlannedFault {
        std::string path;
        Fault fault;
        int count;
    };

    Json setClock(const Json& order);
    Json planFault(const Json& order);
    Json setDown(const Json& order);
    Json setStatus(const Json& order);
    Json addPlayer(const Json& order);
    Json arrangeState(const Json& order);

    World& world;
    std::deque<PlannedFault> faults;
    bool down = false;
    int lastCaller = 0;
};

}  // namespace server
