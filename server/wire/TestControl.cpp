/*
 * Carries out the orders that a test posts to the "test/" routes: it moves the clock, plans
 * faults, adds players and rewrites their state. The gateway hands such a request to respond,
 * which finds the handler by route and runs it in one database transaction, committed only if the
 * handler returns. For other requests the gateway asks takeFault what shall go wrong, and reports
 * the player through noteCaller, whom a later state order means by default. Nothing here locks, as
 * the gateway makes these calls while it holds its turn.
 */
#include "server/wire/TestControl.h"

#include <algorithm>
#include <climits>

#include "server/game/Accounts.h"
#include "server/game/Refusal.h"
#include "server/game/Samples.h"

namespace server {
namespace {

HttpResponse jsonResponse(int status, const Json& body) {
    // Invalid UTF-8 is replaced, since a throw from dump inside respond's catch blocks would
    // escape to the caller.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json"};
}

Fault parseFault(const Json& how) {
    static const std::map<std::string, Fault::Kind> kKinds = {
        {"lose", Fault::Kind::Lose},       {"drop", Fault::Kind::Drop},           {"cut", Fault::Kind::Cut},
        {"garbage", Fault::Kind::Garbage}, {"signature", Fault::Kind::Signature},
    };
    // A number is read like its text, so 503 and "503" plan the same fault, while -5 and 1.5 fail
    // the check for digits.
    const std::string word = how.is_string() ? how.get<std::string>() : how.dump();
    if (const auto named = kKinds.find(word); named != kKinds.end()) return {named->second};
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument("unknown fault " + word);
    }
    // Only digits are left here, so stoi can fail only on a number too large for an int, which
    // respond answers with 400.
    return {Fault::Kind::Code, std::stoi(word)};
}

}  // namespace

TestControl::TestControl(World& world) : world(world) { world.clock.follow(true); }

HttpResponse TestControl::respond(const std::string& route, const std::string& body) {
    static const std::map<std::string, Json (TestControl::*)(const Json&)> kRoutes = {
        {"test/clock", &TestControl::setClock},   {"test/fail", &TestControl::planFault},
        {"test/down", &TestControl::setDown},     {"test/status", &TestControl::setStatus},
        {"test/player", &TestControl::addPlayer}, {"test/state", &TestControl::arrangeState},
    };
    const auto found = kRoutes.find(route);
    if (found == kRoutes.end()) return {http::kNotFound};
    try {
        const Json order = body.empty() ? Json::object() : parseObject(body);
        if (order.is_null()) throw std::invalid_argument("the body is no JSON object");
        Database::Transaction transaction(world.database);
        const Json answer = (this->*found->second)(order);
        transaction.commit();
        return jsonResponse(http::kOk, answer);
    } catch (const std::exception& error) {
        return jsonResponse(http::kBadRequest, {{"error", error.what()}});
    } catch (const Refusal& refusal) {
        return jsonResponse(http::kBadRequest, {{"error", "refused with " + std::to_string(refusal.code)}});
    }
}

Fault TestControl::takeFault(const std::string& path) {
    // Being down goes before the planned faults and uses none of them up. Lose keeps the gateway
    // from routing the request at all, whereas Drop lets it take effect and loses only the answer.
    if (down) return {Fault::Kind::Lose};
    // The earliest plan that matches wins, even a "*" that stands before one for this very path.
    const auto planned = std::ranges::find_if(
        faults, [&path](const PlannedFault& candidate) { return candidate.path == path || candidate.path == "*"; });
    if (planned == faults.end()) return {};
    const Fault fault = planned->fault;
    // A count of 2 serves two requests; a count of 0 or less still serves one, as it is looked at
    // only after use.
    if (--planned->count <= 0) faults.erase(planned);
    return fault;
}

void TestControl::noteCaller(int player) {
    if (player != 0) lastCaller = player;
}

Json TestControl::setClock(const Json& order) {
    Clock& clock = world.clock;
    if (order.contains("follow")) clock.follow(order["follow"].get<bool>());
    if (order.contains("time")) clock.set(order["time"].get<Time>());
    // Applied after "time", so an order with both advances from the time that it has just set.
    if (order.contains("advance")) clock.advance(order["advance"].get<Time>());
    if (order.contains("skew")) clock.setSkew(order["skew"].get<Time>());
    return {{"time", clock.now()}};
}

Json TestControl::planFault(const Json& order) {
    // A missing path or an unknown fault throws before anything is queued.
    faults.push_back({order.at("path").get<std::string>(), parseFault(order.at("how")), order.value("count", 1)});
    return Json::object();
}

Json TestControl::setDown(const Json& order) {
    down = order.value("down", true);
    return Json::object();
}

Json TestControl::setStatus(const Json& order) {
    // Merges at the top level only: keys that the order leaves out stay, and a nested object is
    // replaced whole.
    world.statusBlock.update(order);
    return world.statusBlock;
}

Json TestControl::addPlayer(const Json& order) {
    const std::string kind = order.value("kind", "new");
    if (kind != "new" && kind != "veteran") throw std::invalid_argument("unknown kind " + kind);
    Player player = kind == "new" ? samples::addNewPlayer(world, order.value("mob", 1)) : samples::addVeteran(world);
    if (!order.value("loginBonus", true)) player.bonusDay = INT_MAX;
    world.save(player);
    const std::string code = accounts::open(world, player.id);
    noteCaller(player.id);
    return {{"code", code}, {"id", player.id}, {"transferId", accounts::transferId(world, player.id)}};
}

Json TestControl::arrangeState(const Json& order) {
    // A code goes before an id, and an id before the last caller. An unknown code becomes 0 rather
    // than falling back on the last caller.
    const int id = order.contains("code") ? accounts::playerOfCode(world, text(order, "code")).value_or(0)
                                          : order.value("id", lastCaller);
    std::optional<Player> player = world.findPlayer(id);
    if (!player) throw std::invalid_argument("no such player");
    if (!order.contains("set")) return *player;

    // Otherwise the player's next request would wipe the daily counters that are arranged here.
    world.startDay(*player);
    Json state = *player;
    // Every key is checked before the merge, so one misspelt name refuses the whole order. The id
    // is barred because the save would otherwise go to another player.
    for (const auto& entry : order["set"].items()) {
        if (!state.contains(entry.key()) || entry.key() == "id") {
            throw std::invalid_argument("cannot set " + entry.key());
        }
    }
    // Nested objects are merged member by member, arrays are replaced, and a null removes its key.
    state.merge_patch(order["set"]);
    const auto arranged = state.get<Player>();
    world.save(arranged);
    return arranged;
}

}  // namespace server
