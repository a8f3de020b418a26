#include "server/wire/Gateway.h"

#include <cctype>
#include <iostream>

#include "server/endpoints/Endpoints.h"
#include "server/wire/Envelope.h"

namespace server {
namespace {

constexpr const char* kPublisherMenu = R"({"reset": 1, "recover": 1, "home": 1, "discord": 1})";
/// Hashes at once, each on a core of its own; more would only wait their turn for a core.
constexpr int kPasswordWorkers = 2;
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

}  // namespace

Gateway::Gateway(World& world, bool withTestControl) : world(world), passwordWorkers(kPasswordWorkers) {
    if (withTestControl) testControl.emplace(world);
}

HttpResponse Gateway::respond(const HttpRequest& request) {
    Turn turn(mutex);
    const std::string path = routeName(request.path);
    if (testControl && request.isPost && path.starts_with("test/")) return testControl->respond(path, request.body);

    const Fault fault = testControl ? testControl->takeFault(path) : Fault();
    HttpResponse response;
    try {
        if (fault.kind != Fault::Kind::Lose) response = route(request, path, fault, turn);
    } catch (const std::exception& error) {
        std::cerr << "a file could not be served: " << error.what() << '\n';
        response = {http::kServerError};
    }
    spoil(response, fault.kind);
    return response;
}

HttpResponse Gateway::route(const HttpRequest& request, const std::string& path, const Fault& fault, Turn& turn) {
    const bool fakeCode = fault.kind == Fault::Kind::Code;
    const Endpoint* endpoint = request.isPost ? findEndpoint(path) : nullptr;
    if (endpoint == nullptr) return fakeCode ? HttpResponse{fault.code} : serveFile(request, path);

    const Json params = envelope::open(world.settings, request);
    if (params.is_null()) return {http::kBadRequest};
    Json answer = fakeCode ? Json{{"stat", fault.code}} : callEndpoint(*endpoint, request, params, turn);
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

Json Gateway::callEndpoint(const Endpoint& endpoint, const HttpRequest& request, const Json& params, Turn& turn) {
    if (!world.clock.admit(envelope::nonceBits(request))) return {{"stat", status::kClockOff}};
    // A copy of a request whose password is being worked on is answered as a repeat once the first is done.
    workDone.wait(turn, [&] { return !working.contains(request.signature); });
    std::optional<PasswordWork> done;
    try {
        for (int works = 0;; ++works) {
            try {
                Outcome outcome = perform(world, endpoint, {params, request.signature, done ? &*done : nullptr});
                if (testControl) testControl->noteCaller(outcome.player);
                return std::move(outcome.answer);
            } catch (PasswordWork& work) {
                if (works == kMostPasswordWorks) throw std::runtime_error("the password kept changing");
                doOutsideTurn(work, request.signature, turn);
                done = std::move(work);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << endpoint.path << " failed: " << error.what() << '\n';
        return {{"stat", status::kServerError}};
    }
}

void Gateway::doOutsideTurn(PasswordWork& work, const std::string& signature, Turn& turn) {
    working.insert(signature);
    const std::string& transferId = work.transferId;
    if (!transferId.empty()) ++world.passwordChecks[transferId];
    const auto takeTurnAgain = [&] {
        turn.lock();
        if (!transferId.empty() && --world.passwordChecks[transferId] == 0) world.passwordChecks.erase(transferId);
        // The copies that wait need the turn, which this request keeps until it has answered.
        working.erase(signature);
        workDone.notify_all();
    };
    turn.unlock();
    try {
        passwordWorkers.pass([&work] { work.perform(); });
    } catch (...) {
        takeTurnAgain();
        throw;
    }
    takeTurnAgain();
}

}  // namespace server
