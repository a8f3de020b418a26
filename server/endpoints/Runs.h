#pragma once

#include "server/endpoints/Call.h"

/// The steps of a dungeon run that the quest, rescue and map endpoints share.
namespace server::runs {

/// The running quest's master record; refuses with "unknown run" when nothing runs.
const Json& quest(const Call& call);
/// Refuses with "unknown run" unless the request's "ac_key" is that of the run.
void checkAccessKey(const Call& call);
/// Whether the quest belongs to an event that has ended.
bool eventIsOver(const World& world, const Json& quest);

/// A run that the client never heard of, because the answer to its departure was lost.
bool departureWasLost(const Player& player, int quest, const std::string& rescueCode);
/// Sets out with what the request's "having" names, in place of any earlier run.
void depart(Call& call, const Json& quest, const std::string& rescueCode);
/// Sends the run with a new access key.
void resume(Call& call);
/// Ends the run, and with it the player's own request or attempt at a rescue.
void end(Call& call);

/// In slot order, which the client keeps when it takes them one by one.
Json carriedPieces(Player& player);
Json record(Call& call);

}  // namespace server::runs
