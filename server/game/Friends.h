#pragma once

#include <vector>

#include "server/game/World.h"

/// Friendships and greetings.
namespace server::friends {

/// As one of the two players sees it; the values are the client's.
enum class Tie { None, Sent, Received, Friends };

Tie tie(World& world, int player, int other);
/// Replaces whatever tie there was.
void setTie(World& world, int player, int other, Tie tie);
/// Everyone with a tie to the player, oldest first.
std::vector<int> acquaintances(World& world, int player);
bool hasRoom(World& world, const Player& player);

/// Only the receiver's latest greetings are kept.
void greet(World& world, int sender, int receiver, int stamp, Time time);

}  // namespace server::friends
