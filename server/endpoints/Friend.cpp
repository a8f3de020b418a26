/*
 * Manages the ties between the caller and other players. A change goes ahead only if the stored
 * tie is the one that the action starts from; otherwise the caller is refused with the current
 * list, so that the screen can catch up. Successful changes answer with the full list too, built
 * after the change, while a search answers with a single record.
 */
#include "server/endpoints/Endpoints.h"
#include "server/game/Friends.h"
#include "server/game/Records.h"
#include "server/game/Rescues.h"
#include "server/game/Samples.h"

namespace server {
namespace {

using friends::Tie;

Json friendRecord(Call& call, const Player& other) {
    Json record = records::profile(other);
    // The tie is read from the caller's side, which matters because Sent and Received are the two
    // ends of one request.
    record["s"] = friends::tie(call.world, call.player.id, other.id);
    record["r"] = rescues::timesRescued(call.world, call.player.id, other.id);
    return record;
}

Json friendList(Call& call) {
    Json list = Json::array();
    for (const int other : friends::acquaintances(call.world, call.player.id)) {
        list.push_back(friendRecord(call, call.world.player(other)));
    }
    return list;
}

// The caller's own id is refused with the same code as an unknown one, so no handler can tie a
// player to themselves.
Player otherPlayer(Call& call, int codeIfUnknown) {
    std::optional<Player> other = call.world.findPlayer(call.params.id("id"));
    require(other && other->id != call.player.id, codeIfUnknown);
    return std::move(*other);
}

/// The client acted on a list that is out of date, and gets the current one.
[[noreturn]] void refuseAsChanged(Call& call) { throw Refusal{status::kFriendshipChanged, {{"f", friendList(call)}}}; }

// Moves a tie one step forward: send goes from None to Sent, approve from Received to Friends. A
// second send to the same player finds Sent instead of None and ends in the refusal.
void advance(Call& call, Tie from, Tie to) {
    const Player other = otherPlayer(call, status::kBadRequest);
    if (friends::tie(call.world, call.player.id, other.id) != from) refuseAsChanged(call);
    // The screen checks this itself, but cannot know of requests that others have accepted meanwhile.
    if (!friends::hasRoom(call.world, call.player)) refuseAsChanged(call);
    // Has a code of its own, since here the other player's list is full and a fresh copy of the
    // caller's list would not explain the refusal.
    require(friends::hasRoom(call.world, other), status::kFriendListFull);
    friends::setTie(call.world, call.player.id, other.id, to);
    call.answer["f"] = friendList(call);
}

void get(Call& call) {
    // Runs before the list is built, so that any ties it changes already show in this answer.
    samples::answerFriendRequests(call.world);
    call.answer["f"] = friendList(call);
}

void send(Call& call) { advance(call, Tie::None, Tie::Sent); }

void approve(Call& call) { advance(call, Tie::Received, Tie::Friends); }

void cancel(Call& call) {
    const int other = otherPlayer(call, status::kBadRequest).id;
    // Any tie but None can be dissolved, so this withdraws a sent request, turns down a received
    // one and ends a friendship alike.
    if (friends::tie(call.world, call.player.id, other) == Tie::None) refuseAsChanged(call);
    friends::setTie(call.world, call.player.id, other, Tie::None);
    call.answer["f"] = friendList(call);
}

void search(Call& call) { call.answer["f"] = friendRecord(call, otherPlayer(call, status::kUnknownPlayer)); }

}  // namespace

Endpoints friendEndpoints() {
    return {
        {"friend/get", get},       {"friend/send", send},     {"friend/approve", approve},
        {"friend/cancel", cancel}, {"friend/search", search},
    };
}

}  // namespace server
