#include "server/endpoints/Endpoints.h"

#include <algorithm>

#include "server/base/Crypto.h"
#include "server/game/Accounts.h"
#include "server/game/Answers.h"

namespace server {
namespace {

Json callAs(World& world, const Endpoint& endpoint, const Request& request, int playerId) {
    Player player = playerId == 0 ? Player() : world.player(playerId);
    world.startDay(player);
    Call call{world, world.content, player, Params(request.params), request.sender, request.work};
    endpoint.handle(call);
    if (playerId != 0) world.save(player);
    return std::move(call.answer);
}

/// What a request asks, whatever its nonce.
std::string digestOf(const Endpoint& endpoint, Json params) {
    params.erase("nonce");
    return crypto::sha256(endpoint.path + params.dump());
}

void callWithToken(World& world, const Endpoint& endpoint, const Request& request, Outcome& outcome) {
    const auto session = accounts::findToken(world, Params(request.params).text("token"));
    require(session.has_value(), status::kForbidden);
    outcome.player = session->player;

    // The same request with the same token, even with a new nonce, means that the answer was lost.
    const std::string asked = digestOf(endpoint, request.params);
    if (auto answer = answers::recall(world, *session, request.signature, asked)) {
        // A repeat changes nothing, not even the tokens.
        outcome.answer = std::move(*answer);
    } else {
        // A token keeps the answers of all the requests that it carried out, so that none is carried out twice.
        require(!answers::full(world, *session), status::kForbidden);
        accounts::useToken(world, *session);
        const int64_t before = world.database.changes();
        outcome.answer = callAs(world, endpoint, request, session->player);
        if (world.database.changes() != before) {
            answers::remember(world, *session, request.signature, asked, outcome.answer.dump());
        }
    }
    outcome.answer["xx"] = accounts::issueToken(world, session->player, "token " + asked);
}

/// Two calls with the code may well ask the same, even within a second, so neither is taken for a repeat; the very
/// same request is given the same token, though, so that a duplicate does not add one.
void callWithCode(World& world, const Endpoint& endpoint, const Request& request, Outcome& outcome) {
    const auto player = accounts::playerOfCode(world, Params(request.params).text("code"));
    require(player.has_value(), status::kUnknownAccount);
    outcome.player = *player;
    outcome.answer = callAs(world, endpoint, request, *player);
    outcome.answer["xx"] = accounts::issueToken(world, *player, "code " + request.signature);
}

/// A transfer hands out an account code, so a duplicate of it (the very same request) is given the first answer, and a
/// request built anew is carried out anew. Only the owner knows the password, so the duplicate is the owner's own.
Json callOnce(World& world, const Endpoint& endpoint, const Request& request) {
    if (auto answer = answers::recallFirst(world, request.signature)) return std::move(*answer);
    Json answer = callAs(world, endpoint, request, 0);
    if (number(answer, "stat") == status::kOk) answers::rememberFirst(world, request.signature, answer);
    return answer;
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

Outcome perform(World& world, const Endpoint& endpoint, const Request& request) {
    Outcome outcome;
    try {
        Database::Transaction transaction(world.database);
        switch (endpoint.access) {
            case Access::Token: callWithToken(world, endpoint, request, outcome); break;
            case Access::AccountCode: callWithCode(world, endpoint, request, outcome); break;
            // A request that names nobody cannot tell a duplicate from a stranger's request of the same bytes (two
            // devices that register in the same second with the same choice), so it is carried out each time.
            case Access::Anyone: outcome.answer = callAs(world, endpoint, request, 0); break;
            case Access::Password: outcome.answer = callOnce(world, endpoint, request); break;
        }
        transaction.commit();
    } catch (const Refusal& refusal) {
        outcome.answer = refusal.payload;
        outcome.answer["stat"] = refusal.code;
    }
    return outcome;
}

}  // namespace server
