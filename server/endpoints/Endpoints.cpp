#include "server/endpoints/Endpoints.h"

#include <algorithm>

#include "server/base/Crypto.h"
#include "server/game/Accounts.h"

namespace server {
namespace {

Json callAs(World& world, const Endpoint& endpoint, const Json& params, int playerId) {
    Player player = playerId == 0 ? Player() : world.player(playerId);
    world.startDay(player);
    Call call{world, world.content, player, Params(params)};
    endpoint.handle(call);
    if (playerId != 0) world.save(player);
    return std::move(call.answer);
}

std::string digestOf(const Endpoint& endpoint, Json params) {
    params.erase("nonce");
    return crypto::sha256(endpoint.path + params.dump());
}

void callWithToken(World& world, const Endpoint& endpoint, const Json& params, Outcome& outcome) {
    const auto session = accounts::useToken(world, Params(params).text("token"));
    require(session.has_value(), status::kForbidden);
    outcome.player = session->player;

    // The same request with the same token means that the answer was lost; it must not be carried out twice.
    const std::string request = digestOf(endpoint, params);
    if (request == session->lastRequest) {
        outcome.answer = Json::parse(session->lastAnswer);
    } else {
        const int64_t before = world.database.changes();
        outcome.answer = callAs(world, endpoint, params, session->player);
        if (world.database.changes() != before) accounts::rememberAnswer(world, *session, request, outcome.answer);
    }
    outcome.answer["xx"] = accounts::issueToken(world, session->player);
}

void callWithCode(World& world, const Endpoint& endpoint, const Json& params, Outcome& outcome) {
    const auto player = accounts::playerOfCode(world, Params(params).text("code"));
    require(player.has_value(), status::kUnknownAccount);
    outcome.player = *player;
    outcome.answer = callAs(world, endpoint, params, *player);
    outcome.answer["xx"] = accounts::issueToken(world, *player);
}

}  // namespace

const Endpoints& allEndpoints() {
    static const Endpoints kAll = [] {
        Endpoints all;
        for (const auto group : {authEndpoints, equipEndpoints, farmEndpoints, friendEndpoints, helperEndpoints,
                                 homeEndpoints, itemEndpoints, mapEndpoints, marketEndpoints, masterEndpoints,
                                 missionEndpoints, mobEndpoints, pointEndpoints, presentEndpoints, purchaseEndpoints,
                                 questEndpoints, rescueEndpoints, resourceEndpoints, tradeEndpoints}) {
            std::ranges::move(group(), std::back_inserter(all));
        }
        return all;
    }();
    return kAll;
}

const Endpoint* findEndpoint(const std::string& path) {
    const auto found = std::ranges::find(allEndpoints(), path, &Endpoint::path);
    return found == allEndpoints().end() ? nullptr : &*found;
}

Outcome perform(World& world, const Endpoint& endpoint, const Json& params) {
    Outcome outcome;
    try {
        Database::Transaction transaction(world.database);
        switch (endpoint.access) {
            case Access::Token: callWithToken(world, endpoint, params, outcome); break;
            case Access::AccountCode: callWithCode(world, endpoint, params, outcome); break;
            case Access::Anyone: outcome.answer = callAs(world, endpoint, params, 0); break;
        }
        transaction.commit();
    } catch (const Refusal& refusal) {
        outcome.answer = refusal.payload;
        outcome.answer["stat"] = refusal.code;
    }
    return outcome;
}

}  // namespace server
