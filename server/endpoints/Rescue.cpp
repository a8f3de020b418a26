/*
 * Lets players answer each other's calls for rescue. A rescuer picks a request, sets out on the
 * asker's quest under the request's code, and earns souls on reaching the floor where the asker
 * fell. The asker polls with check and returns to the run with comeback once someone has answered.
 * The two sides meet only through the stored request, found by the code that each run holds.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/Runs.h"
#include "server/game/Belongings.h"
#include "server/game/Friends.h"
#include "server/game/Rescues.h"
#include "server/game/Samples.h"

namespace server {
namespace {

using rescues::Request;

constexpr size_t kLongestList = 30;

bool isFriend(Call& call, const Request& request) {
    return friends::tie(call.world, call.player.id, request.player) == friends::Tie::Friends;
}

// A player may try a request once, and never its own. get uses this to choose what to show, and
// start to admit a new attempt.
bool canAnswer(Call& call, const Request& request) {
    return request.open && request.player != call.player.id &&
           !rescues::hasAttempted(call.world, request.code, call.player.id);
}

void get(Call& call) {
    World& world = call.world;
    samples::tendRescues(world);
    if (call.params.has("code")) {
        const auto request = rescues::find(world, call.params.text("code"));
        // An unknown code, or one this player cannot answer, leaves "r" out and is not an error.
        if (request && canAnswer(call, *request)) call.answer["r"] = rescues::record(world, *request, request->player);
        return;
    }
    Json& list = call.answer["r"] = Json::array();
    for (const Request& request : rescues::openRequests(world)) {
        // The friend test comes last, so ties are looked up only for requests that pass the rest,
        // and only when the client asks for friends.
        const bool wanted = canAnswer(call, request) && (!call.params.has("friend") || isFriend(call, request));
        if (wanted && list.size() < kLongestList) list.push_back(rescues::record(world, request, request.player));
    }
}

void start(Call& call) {
    const auto request = rescues::find(call.world, call.params.text("code"));
    require(request && request->open, status::kRescueOver);
    const Json& quest = call.content.row("quest", request->quest);
    requireNotWaiting(call.player);
    require(!runs::eventIsOver(call.world, quest), status::kEventOver);
    // A repeated start must skip canAnswer: the first one recorded the attempt, which would now
    // count against the player.
    if (!runs::departureWasLost(call.player, request->quest, request->code)) {
        require(canAnswer(call, *request), status::kRescueOver);
        rescues::beginAttempt(call.world, request->code, call.player.id);
    }
    runs::depart(call, quest, request->code);
}

/// One soul for each floor number on the way; more for whoever arrives first. As the request's card shows it.
int soulsFor(const Call& call, const Request& request) {
    int souls = 0;
    // From floor 1 to floor 4 this gives 1 + 2 + 3 + 4 = 10 souls. With the constant at 150, the
    // first rescuer gets 15; fractions are cut off.
    for (int floor = number(runs::quest(call), "s"); floor <= request.floor; ++floor) souls += floor;
    if (!request.open) return souls;
    const auto percent = static_cast<float>(call.content.value(constant::kFirstRescuerPercent));
    return static_cast<int>(percent / 100.0F * static_cast<float>(souls));
}

int friendBonus(Call& call, const Request& request) {
    if (!isFriend(call, request)) return 0;
    // One soul for every two earlier rescues between the pair, rounded down and capped: 5 rescues
    // give 2.
    return std::min(rescues::timesRescued(call.world, call.player.id, request.player) / 2,
                    call.content.value(constant::kLargestFriendBonus));
}

void success(Call& call) {
    Run& run = call.player.run;
    runs::checkAccessKey(call);
    const auto request = rescues::find(call.world, run.rescueCode);
    require(request.has_value(), status::kUnknownRun);
    require(call.params.integer("level") >= request->floor);

    // Earned souls mark the run as rewarded. A repeated request skips the payment and gets the
    // same stored amounts in its answer.
    if (run.soulsEarned == 0) {
        run.soulsEarned = soulsFor(call, *request);
        run.bonusEarned = friendBonus(call, *request);
        run.reported = true;
        credit(call.player.souls, run.soulsEarned + run.bonusEarned);
        call.player.count(param::kRescuesToday);
        rescues::answer(call.world, request->code, call.player.id);
    }
    call.answer["fp"] = run.soulsEarned;
    call.answer["fb"] = run.bonusEarned;
    call.send({State::User, State::Counters});
}

void check(Call& call) {
    samples::tendRescues(call.world);
    const auto request = rescues::find(call.world, call.player.run.requestCode);
    require(request.has_value(), status::kUnknownRun);
    call.answer["rc"] = request->code;
    // The refusal takes the answer along, so the client still gets the request's code while it
    // waits.
    if (request->rescuer == 0) throw Refusal{status::kStillWaiting, call.answer};
}

void comeback(Call& call) {
    // Throws while nobody has answered, so the code below is cleared only after a rescue.
    check(call);
    call.player.run.requestCode.clear();
    runs::resume(call);
}

void history(Call& call) {
    samples::tendRescues(call.world);
    Json& list = call.answer["r"] = Json::array();
    for (const Request& request : rescues::answeredFor(call.world, call.player.id)) {
        // Shows the rescuer, where the lists in get show the player who asked.
        list.push_back(rescues::record(call.world, request, request.rescuer));
    }
}

}  // namespace

Endpoints rescueEndpoints() {
    return {
        {"rescue/get", get},     {"rescue/start", start},       {"rescue/success", success},
        {"rescue/check", check}, {"rescue/comeback", comeback}, {"rescue/history", history},
    };
}

}  // namespace server
