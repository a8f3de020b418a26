#pragma once

#include "server/game/World.h"

/// The players that the server makes itself. The sample players have no thread of their own: whatever they would have
/// done by now is done when somebody looks.
namespace server::samples {

/// Fills a new database with the sample players and the veteran.
void populate(World& world);

/// Stores a new player whose fairy is the given mob; refuses a mob that cannot be chosen.
Player addNewPlayer(World& world, int mob);
/// Stores a fresh copy of the veteran, with friends, greetings, listings and rescuers.
Player addVeteran(World& world);

/// Someone to meet on a dungeon floor.
Player anyone(World& world);

void answerFriendRequests(World& world);
/// Restocks once a day, and buys what has been on offer at a fair price for a while.
void visitMarket(World& world);
/// Keeps the sample players' requests open, and rescues whoever has waited long enough.
void tendRescues(World& world);

}  // namespace server::samples
