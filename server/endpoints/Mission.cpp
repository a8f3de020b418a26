/*
 * Lists the missions with their claimed state and pays out a finished one.
 */
#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"

namespace server {
namespace {

void get(Call& call) {
    // The reference is to the copy inside the answer, so writing "d" below leaves the shared table
    // alone.
    Json& missions = call.answer["ms"] = call.content.table("mission");
    for (Json& mission : missions) mission["d"] = call.player.missionsClaimed.count(number(mission, "x"));
}

void check(Call& call) {
    const int id = call.params.integer("id");
    const Json& mission = call.content.row("mission", id, "x");
    const Json& goal = member(mission, "c");
    // insert gives false for an id already present, so one call both refuses a second claim and
    // marks the first.
    require(call.player.missionsClaimed.insert(id).second, status::kMissionClaimed);
    require(call.player.params(number(goal, "k")) >= number(goal, "v"), status::kMissionUnfinished);
    addPresent(call.player, member(mission, "w").get<Goods>());
}

}  // namespace

Endpoints missionEndpoints() { return {{"mission/get", get}, {"mission/check", check}}; }

}  // namespace server
