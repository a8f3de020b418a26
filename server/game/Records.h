#pragma once

#include "server/game/World.h"

/// The records that several endpoint groups send, in the client's short keys.
namespace server::records {

Json profile(const Player& player);
Json user(World& world, const Player& player);
Json mob(const World& world, const Player& player);
Json params(const Player& player);
Json storage(const Player& player);
Json piece(const Piece& piece);
Json pieces(const std::vector<Piece>& pieces);
Json helper(const Helper& helper);
/// A clear or a trade count.
Json tally(int id, int count);
Json tallies(const Counts& counts);

/// A table row as the client may see it: its last day as the end text "et", and nothing of its odds.
Json offer(const Json& row);
/// The rows of a table whose period is not over.
Json offers(const World& world, const std::string& table);

}  // namespace server::records
