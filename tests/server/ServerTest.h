#pragma once

#include <gtest/gtest.h>

#include "server/game/Refusal.h"
#include "server/wire/Gateway.h"

namespace server {

/// One device: its account code and the seed of its next token.
struct Device {
    int id = 0;
    std::string code = {};
    std::string seed = {};
};

/// A server on the sample content, spoken to in the wire format but without sockets.
class ServerTest : public testing::Test {
protected:
    static constexpr int kHerb = 101;

    ServerTest();

    /// Closes the database and opens this one.
    void restart(const std::string& databaseFile, bool withTestControl = true);

    HttpRequest request(std::string path, Json params) const {
        return request(std::move(path), std::move(params), clientTime);
    }
    /// With a nonce of the test's choosing, in the parameters and the header alike.
    HttpRequest request(std::string path, Json params, const Json& nonce) const;
    HttpRequest signedRequest(std::string path, const std::string& plain) const {
        return signedRequest(std::move(path), plain, std::to_string(clientTime));
    }
    HttpRequest signedRequest(std::string path, const std::string& plain, const std::string& nonce) const;
    /// The answer, after its signature was checked.
    Json send(const HttpRequest& request);
    std::string token(const Device& device) const;

    /// Sends with the device's token, and keeps the next one.
    Json call(Device& device, const std::string& path, Json params = Json::object());
    /// The same for the veteran `me`; expects 200.
    Json ok(const std::string& path, Json params = Json::object());
    /// Expects the code, and that nothing at all is stored.
    Json refused(int code, const std::string& path, Json params = Json::object());

    Json control(const std::string& route, const Json& order);
    Device logIn(const std::string& code);
    Device join(const std::string& kind);
    void arrange(const Json& state) { control("state", {{"id", me.id}, {"set", state}}); }
    Player stored() { return world->player(me.id); }
    /// Every table but the tokens, as text.
    std::string snapshot();

    int tariff(Tariff kind, const char* table, int id) const;

    std::unique_ptr<World> world;
    std::unique_ptr<Gateway> gateway;
    Time clientTime = 0;
    Device me;
};

}  // namespace server
