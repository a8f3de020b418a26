#include "server/wire/Gateway.h"

#include <cctype>
#include <iostream>

#include "server/endpoints/Endpoints.h"
#include "server/wire/Envelope.h"

namespace server {
namespace {

constexpr const char* kPublisherMenu = R"({"reset": 1, "recover": 1, "home": 1, "discord": 1})";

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

Gateway::Gateway(World& world, bool withTestControl) : world(world) {
    if (withTestControl) testControl.emplace(world);
}

HttpResponse Gateway::respond(const HttpRequest& request) {
    const std::lock_guard lock(mutex);
    const std::string path = routeName(request.path);
    if (testControl && request.isPost && path.starts_with("test/")) return testControl->respond(path, request.body);

    const Fault fault = testControl ? testControl->takeFault(path) : Fault();
    HttpResponse response;
    try {
        if (fault.kind != Fault::Kind::Lose) response = route(request, path, fault);
    } catch (const std::exception& error) {
        std::cerr << "a file could not be served: " << error.what() << '\n';
        response = {http::kServerError};
    }
    spoil(response, fault.kind);
    return response;
}

HttpResponse Gateway::route(const HttpRequest& request, const std::string& path, const Fault& fault) {
    const bool fakeCode = fault.kind == Fault::Kind::Code;
    const Endpoint* endpoint = request.isPost ? findEndpoint(path) : nullptr;
    if (endpoint == nullptr) return fakeCode ? HttpResponse{fault.code} : serveFile(request, path);

    const Json params = envelope::open(world.settings, request);
    if (params.is_null()) return {http::kBadRequest};
    Json answer = fakeCode ? Json{{"stat", fault.code}} : callEndpoint(*endpoint, {params, request.signature});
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
    if (!world.clock.admit(number(params, "nonce"))) return {status::kClockOff};
    const std::string digest = text(params, "file");
    return fileResponse(isPackage ? content.package(digest) : content.resource(digest));
}

Json Gateway::callEndpoint(const Endpoint& endpoint, const Request& request) {
    if (!world.clock.admit(number(request.params, "nonce"))) return {{"stat", status::kClockOff}};
    try {
        Outcome outcome = perform(world, endpoint, request);
        if (testControl) testControl->noteCaller(outcome.player);
        return std::move(outcome.answer);
    } catch (const std::exception& error) {
        std::cerr << endpoint.path << " failed: " << error.what() << '\n';
        return {{"stat", status::kServerError}};
    }
}

}  // namespace server
