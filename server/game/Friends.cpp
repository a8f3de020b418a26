/*
 * Stores each friendship as one row for the pair, sender first, with a flag for acceptance, and
 * translates it into a Tie as the first player named sees it. Since setTie is the writer and
 * clears both directions before it inserts, tie can take the single row it finds. Greetings have a
 * table of their own and do not depend on a tie here.
 */
#include "server/game/Friends.h"

namespace server::friends {

// With a row of sender 5, receiver 9, not accepted, tie(5, 9) is Sent and tie(9, 5) is Received.
Tie tie(World& world, int player, int other) {
    const auto row = world.database.row(
        "SELECT sender, accepted FROM friendships "
        "WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)",
        {player, other});
    if (!row) return Tie::None;
    if (row->integer(1) != 0) return Tie::Friends;
    return row->integer(0) == player ? Tie::Sent : Tie::Received;
}

void setTie(World& world, int player, int other, Tie tie) {
    world.database.run(
        "DELETE FROM friendships WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)",
        {player, other});
    if (tie == Tie::None) return;
    // Received means that the other one asked, so the other must be stored as the sender.
    if (tie == Tie::Received) std::swap(player, other);
    world.database.run("INSERT INTO friendships VALUES (?, ?, ?, ?)",
                       {player, other, tie == Tie::Friends ? 1 : 0, world.now()});
}

std::vector<int> acquaintances(World& world, int player) {
    std::vector<int> others;
    for (const Database::Row& row : world.database.rows(
             "SELECT iif(sender = ?1, receiver, sender) FROM friendships WHERE ?1 IN (sender, receiver) ORDER BY rowid",
             {player})) {
        others.push_back(row.integer(0));
    }
    return others;
}

// Requests still unanswered take no room.
bool hasRoom(World& world, const Player& player) {
    return world.database.count("SELECT count(*) FROM friendships WHERE accepted AND ? IN (sender, receiver)",
                                {player.id}) < player.params(param::kMostFriends);
}

void greet(World& world, int sender, int receiver, int stamp, Time time) {
    constexpr int kMostGreetings = 30;
    world.database.run("INSERT INTO greetings (sender, receiver, stamp, time) VALUES (?, ?, ?, ?)",
                       {sender, receiver, stamp, time});
    // Skips the receiver's 30 newest rows and deletes the rest; LIMIT -1 means no limit. The
    // insert comes first so that the new greeting is counted.
    world.database.run(
        "DELETE FROM greetings WHERE serial IN "
        "(SELECT serial FROM greetings WHERE receiver = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        {receiver, kMostGreetings});
}

}  // namespace server::friends
