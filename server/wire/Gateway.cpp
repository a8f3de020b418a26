#include "server/wire/Gateway.h"

#include <cctype>
#include <iostream>
#include <thread>

#include "server/endpoints/Endpoints.h"
#include "server/game/Accounts.h"
#include "server/wire/Envelope.h"

namespace server {
namespace {

constexpr const char* kPublisherMenu = R"({"reset": 1, "recover": 1, "home": 1, "discord": 1})";
/// Hashes at once, each on a core of its own; more would only wait their turn for a core.
constexpr int kPasswordWorkers = 2;
/// The hashes that may be under way or waiting, for one address and for all: a request that waits for one holds its
/// connection's worker, and the rest are kept for the requests that need none.
constexpr int kPasswordPlacesPerSender = 8;
constexpr int kPasswordPlacesInAll = 64;
/// Also the soonest that a request is refused for want of a place, even one that had no room to wait: answered at once,
/// a flood of such requests would come back for more at once, and their connections' threads on both ends, ever
/// runnable, would take the cores from everyone else's handshakes and requests. Waiting so, they cost nothing.
constexpr auto kLongestWaitForRoom = std::chrono::seconds(1);
/// Of each kind, plain and hashing: as many as a sender may have hashes, so that it takes no more turns than that.
constexpr int kRequestsInHandPerSender = kPasswordPlacesPerSender;
/// How long a request waits for its sender to have room for it in hand: one that may hash as long as it would wait
/// for a place, a plain call for far longer than any takes.
constexpr auto kLongestWaitInHand = std::chrono::seconds(5);
/// How often a request that waits asks whether anybody will take its answer.
constexpr auto kGiveUpCheck = std::chrono::milliseconds(50);
/// A password that is set anew while it is checked is checked again, but not forever.
constexpr int kMostPasswordWorks = 3;

/// Paths arrive with a capital first letter.
std::string routeName(std::string path) {
    if (!path.empty()) path[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
    return path;
}

HttpResponse fileResponse(std::optional<std::string> bytes, const char* type = "application/octet-stream") {
    if (!bytes) return {http::kNotFound};
    return {http::kOk, std::move(*bytes), type};
}

void spoil(HttpResponse& response, Fault::Kind kind) {
    switch (kind) {
        case Fault::Kind::Lose:
        case Fault::Kind::Drop: response = {.body = "lost", .cutAfter = 0}; break;
        case Fault::Kind::Cut: response.cutAfter = response.body.size() / 2; break;
        case Fault::Kind::Garbage: response.body = std::string(response.body.size(), '\xff'); break;
        default: break;
    }
}

/// Gives the place back at the end of the request unless a hash has taken it.
struct PlaceKept {
    PlaceKept(Gate& gate, const Gate::Place& place) : gate(gate), place(place) {}
    PlaceKept(const PlaceKept&) = delete;
    PlaceKept& operator=(const PlaceKept&) = delete;
    ~PlaceKept() {
        if (place != 0) gate.cancel(place);
    }

    Gate& gate;
    const Gate::Place& place;
};

Gate::GiveUp giveUpOf(const HttpRequest& request) {
    if (!request.abandoned) return {};
    return [&request] { return request.abandoned(); };
}

}  // namespace

Gateway::Gateway(World& world, bool withTestControl)
    : world(world),
      sweeper(world.database.file()),
      passwordWorkers(kPasswordWorkers, kPasswordPlacesPerSender, kPasswordPlacesInAll),
      plainCalls(kRequestsInHandPerSender),
      hashingCalls(kRequestsInHandPerSender) {
    if (withTestControl) testControl.emplace(world);
}

HttpResponse Gateway::respond(const HttpRequest& request) {
    const auto asked = std::chrono::steady_clock::now();
    const std::string path = routeName(request.path);
    const Endpoint* endpoint = request.isPost ? findEndpoint(path) : nullptr;
    const bool mayHash = endpoint != nullptr && endpoint->hashes;
    // Apart, so that an address's plain calls are not held up by its hashes.
    SenderLimit& inHand = mayHash ? hashingCalls : plainCalls;
    if (!inHand.enter(request.peer, mayHash ? kLongestWaitForRoom : kLongestWaitInHand, giveUpOf(request))) {
        return refuseForWantOfRoom(request, endpoint, asked);
    }
    try {
        HttpResponse response = respondInHand(request, path, endpoint);
        inHand.leave(request.peer);
        return response;
    } catch (...) {
        inHand.leave(request.peer);
        throw;
    }
}

HttpResponse Gateway::refuseForWantOfRoom(const HttpRequest& request, const Endpoint* endpoint,
                                          std::chrono::steady_clock::time_point asked) {
    using Clock = std::chrono::steady_clock;
    // Unless nobody will take the answer: then the worker is wanted at once.
    for (Clock::time_point now = Clock::now(); now < asked + kLongestWaitForRoom && !request.givenUp();
         now = Clock::now()) {
        std::this_thread::sleep_for(std::min<Clock::duration>(asked + kLongestWaitForRoom - now, kGiveUpCheck));
    }
    if (endpoint == nullptr) return {http::kUnavailable};
    if (envelope::open(world.settings, request).is_null()) return {http::kBadRequest};
    return {http::kOk, envelope::seal(world.settings, request.signature, {{"stat", status::kAgainstRules}})};
}

HttpResponse Gateway::respondInHand(const HttpRequest& request, const std::string& path, const Endpoint* endpoint) {
    // A request that may need a hash takes its place before its turn, waiting for one for a while if need be, so that
    // coming back at once for more holds up nobody. The place is given back unless a hash took it.
    Gate::Place place = 0;
    const PlaceKept kept(passwordWorkers, place);
    if (endpoint != nullptr && endpoint->hashes) {
        const auto asked = std::chrono::steady_clock::now();
        if (!request.givenUp()) place = passwordWorkers.reserve(request.peer, kLongestWaitForRoom, giveUpOf(request));
        // Nothing is done for a client that will not read the answer, so it takes the turn from no one.
        if (place == 0 || request.givenUp()) return refuseForWantOfRoom(request, endpoint, asked);
    }
    Turn turn(mutex);
    if (testControl && request.isPost && path.starts_with("test/")) return testControl->respond(path, request.body);

    const Fault fault = testControl ? testControl->takeFault(path) : Fault();
    HttpResponse response;
    try {
        if (fault.kind != Fault::Kind::Lose) response = route(request, path, fault, turn, place);
    } catch (const std::exception& error) {
        std::cerr << "a file could not be served: " << error.what() << '\n';
        response = {http::kServerError};
    }
    sweeper.due(world.now());
    spoil(response, fault.kind);
    return response;
}

HttpResponse Gateway::route(const HttpRequest& request, const std::string& path, const Fault& fault, Turn& turn,
                            Gate::Place& place) {
    const bool fakeCode = fault.kind == Fault::Kind::Code;
    const Endpoint* endpoint = request.isPost ? findEndpoint(path) : nullptr;
    if (endpoint == nullptr) return fakeCode ? HttpResponse{fault.code} : serveFile(request, path);

    const Json params = envelope::open(world.settings, request);
    if (params.is_null()) return {http::kBadRequest};
    Json answer = fakeCode ? Json{{"stat", fault.code}} : callEndpoint(*endpoint, request, params, turn, place);
    const std::string signature = fault.kind == Fault::Kind::Signature ? "another request" : request.signature;
    return {http::kOk, envelope::seal(world.settings, signature, std::move(answer))};
}

HttpResponse Gateway::serveFile(const HttpRequest& request, const std::string& path) {
    const Content& content = world.content;
    if (!request.isPost) {
        if (path == "resouce/html") return fileResponse(content.page(request.page), "text/html; charset=utf-8");
        if (path == "quenthal/menu.json") return fileResponse(kPublisherMenu, "application/json");
        return {http::kNotFound};
    }
    const bool isPackage = path == "resouce/get_package";
    if (!isPackage && path != "resouce/get_master") return {http::kNotFound};
    const Json params = envelope::open(world.settings, request);
    if (params.is_null()) return {http::kBadRequest};
    // Answered with the status that the client reads as the clock's code, as the raw file leaves no room for a "stat".
    if (!world.clock.admit(envelope::nonceBits(request))) return {status::kClockOff};
    const std::string digest = text(params, "file");
    return fileResponse(isPackage ? content.package(digest) : content.resource(digest));
}

Json Gateway::callEndpoint(const Endpoint& endpoint, const HttpRequest& request, const Json& params, Turn& turn,
                           Gate::Place& place) {
    if (!world.clock.admit(envelope::nonceBits(request))) return {{"stat", status::kClockOff}};
    // A copy of a request whose password is being worked on is answered as a repeat once the first is done.
    workDone.wait(turn, [&] { return !working.contains(request.signature); });
    std::optional<PasswordWork> done;
    try {
        for (int works = 0;; ++works) {
            try {
                const Request asked{params, request.signature, request.peer, done ? &*done : nullptr};
                Outcome outcome = perform(world, endpoint, asked);
                if (testControl) testControl->noteCaller(outcome.player);
                return std::move(outcome.answer);
            } catch (PasswordWork& work) {
                if (works == kMostPasswordWorks) throw std::runtime_error("the password kept changing");
                // The password was set anew while it was checked: that check was no try.
                if (done && done->noted != 0) withdraw(done->noted);
                doOutsideTurn(work, request, turn, place);
                done = std::move(work);
            }
        }
    } catch (const Refusal& refusal) {
        return {{"stat", refusal.code}};
    } catch (const std::exception& error) {
        std::cerr << endpoint.path << " failed: " << error.what() << '\n';
        return {{"stat", status::kServerError}};
    }
}

void Gateway::withdraw(int64_t noted) {
    Database::Transaction transaction(world.database);
    accounts::withdrawTry(world, noted);
    transaction.commit();
}

void Gateway::doOutsideTurn(PasswordWork& work, const HttpRequest& request, Turn& turn, Gate::Place& place) {
    const std::string& sender = request.peer;
    // Nothing is noted nor hashed for a client that will not read the answer.
    if (request.givenUp()) throw Refusal{status::kAgainstRules};
    // A password that was set anew while it was checked is checked again, on a place that must be free at once.
    if (place == 0) place = passwordWorkers.reserve(sender, std::chrono::seconds(0));
    require(place != 0);
    if (!work.transferId.empty()) {
        // Kept before the hash is begun, so that an end of the server while it is computed forgets no try.
        Database::Transaction transaction(world.database);
        work.noted = accounts::noteTry(world, work.transferId, sender);
        transaction.commit();
    }
    const std::string& signature = request.signature;
    working.insert(signature);
    const auto takeTurnAgain = [&] {
        turn.lock();
        // The copies that wait need the turn, which this request keeps until it has answered.
        working.erase(signature);
        workDone.notify_all();
    };
    turn.unlock();
    bool passed = false;
    try {
        passed = passwordWorkers.pass(
            std::exchange(place, 0), [&work] { work.perform(); }, giveUpOf(request));
    } catch (...) {
        takeTurnAgain();
        throw;
    }
    takeTurnAgain();
    if (!passed) {
        // Its place went to an address that held fewer before its turn came, or nobody will take its answer: no
        // password was checked.
        if (work.noted != 0) withdraw(work.noted);
        throw Refusal{status::kAgainstRules};
    }
}

}  // namespace server
