/*
 * Keeps the player's one run from departure to its end. depart() fills in a fresh run and hands
 * over to resume(), which draws a new access key and answers with the full record;
 * checkAccessKey() later compares requests with that key. end() settles the run's ties to rescues
 * before it clears the run.
 */
#include "server/endpoints/Runs.h"

#include <algorithm>

#include "server/base/Crypto.h"
#include "server/game/Records.h"
#include "server/game/Rescues.h"

namespace server::runs {
namespace {

void takeAlong(Player& player, const Params& having) {
    Run& run = player.run;
    for (const Params& listed : having.objects("e")) {
        const int serial = player.piece(listed.integer("x")).serial;
        // A piece listed twice is carried once: serials 4, 7, 4 leave 4, 7, and only those two
        // count against the limit below.
        if (std::ranges::count(run.equipment, serial) == 0) run.equipment.push_back(serial);
    }
    require(std::ssize(run.equipment) <= player.params(param::kCarriedEquipment));
    if (having.has("h")) {
        run.helper = having.integer("h");
        require(player.helper(run.helper) != nullptr, status::kBadRequest);
    }
}

}  // namespace

const Json& quest(const Call& call) {
    const Json* running = call.content.find("quest", call.player.run.quest);
    require(running != nullptr, status::kUnknownRun);
    return *running;
}

void checkAccessKey(const Call& call) {
    // The digest joins the quest's number, the separator, the run's key and the salt, in that
    // order.
    const std::string expected = crypto::md5(std::to_string(number(quest(call), "i")) +
                                             ":@:" + call.player.run.accessKey + call.world.settings.accessKeySalt);
    require(!call.player.run.waiting() && crypto::sameSecret(call.params.text("ac_key"), expected),
            status::kUnknownRun);
}

bool eventIsOver(const World& world, const Json& quest) {
    // Zero or less means no event, so the quest is never over; an event number without a row
    // counts as over.
    if (number(quest, "ei") <= 0) return false;
    const Json* event = world.content.find("quest_event", number(quest, "ei"));
    return event == nullptr || !world.isOpen(*event);
}

bool departureWasLost(const Player& player, int quest, const std::string& rescueCode) {
    return player.run.quest == quest && player.run.rescueCode == rescueCode && !player.run.reported;
}

void depart(Call& call, const Json& quest, const std::string& rescueCode) {
    Player& player = call.player;
    // Ending a run under the same rescue code would close the very attempt that is being set out
    // on.
    if (player.run.rescueCode != rescueCode) end(call);
    // Cleared first, as takeAlong() appends to the run's equipment. The caller's `rescueCode` must
    // not refer into player.run, or it would be lost here.
    player.run = {};
    player.run.quest = number(quest, "i");
    player.run.floor = number(quest, "s");
    player.run.rescueCode = rescueCode;
    player.mob.hunger = kFullGauge;
    player.mob.spirit = 0;
    if (call.params.has("having")) takeAlong(player, call.params.nested("having"));
    resume(call);
}

void resume(Call& call) {
    // Each call replaces the key, so a digest made from the previous one no longer matches.
    call.answer["ak"] = call.player.run.accessKey = crypto::newSecret();
    call.answer["qd"] = record(call);
}

void end(Call& call) {
    const Run& run = call.player.run;
    // Both calls need codes that the reset below clears.
    if (run.waiting()) rescues::withdraw(call.world, run.requestCode);
    if (run.rescuing()) rescues::endAttempt(call.world, run.rescueCode, call.player.id);
    call.player.run = {};
}

Json carriedPieces(Player& player) {
    Json carried = Json::array();
    for (const int serial : player.run.equipment) carried.push_back(records::piece(player.piece(serial)));
    return carried;
}

Json record(Call& call) {
    Player& player = call.player;
    const Run& run = player.run;

    Json record = {{"s", run.waiting() ? 1 : 0},
                   {"qi", run.quest},
                   {"v", run.floor},
                   {"r", run.requestsMade},
                   {"sv", run.suspended ? 1 : 0},
                   {"m", records::mob(call.world, player)},
                   {"i", player.bag},
                   {"h", {{"m", player.money}, {"e", carriedPieces(player)}, {"h", run.helper}}}};
    if (const auto request = rescues::find(call.world, run.rescueCode)) {
        record["rd"] = rescues::record(call.world, *request, request->player);
    }
    return record;
}

}  // namespace server::runs
