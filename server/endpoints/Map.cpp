/*
 * Supplies the dungeon of the player's current quest, either whole or just the part for the floor
 * that the run has reached. For a single floor, one floor record is chosen first, and its group
 * numbers then select the rows that go with it. Failures reported by the client are only logged.
 */
#include <iostream>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/Runs.h"
#include "server/game/Records.h"
#include "server/game/Samples.h"

namespace server {
namespace {

const Json& dungeonOf(const Call& call) { return call.content.row("dungeon", number(runs::quest(call), "i"), "quest"); }

/// The deepest ordinary floor record that the run has reached; one bound to the quest wins over its equals.
const Json* currentFloor(const Json& dungeon, const Run& run) {
    // Pairs compare depth first and the binding second. On floor 7, with records for 1, 5, 5 bound
    // to this quest, and 10, the bound 5 is chosen.
    const auto rank = [&run](const Json& floor) {
        return std::pair(number(floor, "v"), number(floor, "qi") == run.quest);
    };
    const Json* best = nullptr;
    for (const Json& floor : member(dungeon, "m")) {
        const int boundTo = number(floor, "qi");
        if (number(floor, "t") != 0 || number(floor, "v") > run.floor) continue;
        if (boundTo != 0 && boundTo != run.quest) continue;
        // The comparison is strict, so among full equals the first record stays.
        if (best == nullptr || rank(floor) > rank(*best)) best = &floor;
    }
    return best;
}

Json groupOf(const Json& rows, int group) {
    Json members = Json::array();
    for (const Json& row : rows) {
        if (number(row, "gi") == group) members.push_back(row);
    }
    return members;
}

void master(Call& call) { call.answer["m"] = call.content.table("map"); }

// Merges the dungeon's own keys into the top level of the answer, instead of nesting them under
// one key.
void getAll(Call& call) { call.answer.update(dungeonOf(call)); }

void get(Call& call) {
    const Json& dungeon = dungeonOf(call);
    const Json* floor = currentFloor(dungeon, call.player.run);
    // Without a fitting floor record the answer carries none of the keys below, and the request
    // still succeeds.
    if (floor == nullptr) return;
    call.answer["m"] = *floor;
    call.answer["e"] = groupOf(member(dungeon, "e"), number(*floor, "eg"));
    call.answer["i"] = groupOf(member(dungeon, "i"), number(*floor, "ig"));
    call.answer["f"] = records::profile(samples::anyone(call.world));
}

void error(Call& call) {
    const int step = call.params.nested("error").integer("code");
    std::cerr << "a floor of quest " << call.player.run.quest << " failed at step " << step << '\n';
}

}  // namespace

Endpoints mapEndpoints() {
    return {{"map/master", master}, {"map/get", get}, {"map/get_all", getAll}, {"map/error", error}};
}

}  // namespace server
