/*
 * Builds the JSON records for the client from a player, its belongings and the content tables.
 * Larger records are put together from smaller ones: user extends profile, and the list builders
 * call the builder of one element. Nothing here changes the player or the tables; where entries
 * are dropped, it happens on a copy.
 */
#include "server/game/Records.h"

#include "server/game/Belongings.h"

namespace server::records {

// The id goes out as text, under both "x" and "sx".
Json profile(const Player& player) {
    const std::string id = std::to_string(player.id);
    return {{"x", id},
            {"sx", id},
            {"n", player.name},
            {"g", player.chapter},
            {"q", player.quest},
            {"fi", player.figure},
            {"vi", player.vignette},
            {"f", player.message}};
}

Json user(World& world, const Player& player) {
    Json record = profile(player);
    record["fp"] = player.souls;
    // Counts the greetings not yet seen, with a query on each call.
    record["gc"] = world.database.count("SELECT count(*) FROM greetings WHERE receiver = ? AND NOT seen", {player.id});
    record["p"] = player.paidKoban;
    record["pf"] = player.freeKoban;
    record["m"] = player.money;
    record["b"] = player.bank;
    return record;
}

Json mob(const World& world, const Player& player) {
    const Mob& mob = player.mob;
    // A full gauge is stored as -1, so the real maximum has to be worked out here. Hunger goes out
    // as stored, kFullGauge included.
    const int hp = mob.hp == kFullGauge ? maxHp(world.content, mob) : mob.hp;
    return {{"b", mob.base}, {"i", mob.id},     {"n", mob.name},   {"e", mob.exp},
            {"h", hp},       {"g", mob.hunger}, {"s", mob.spirit}, {"ml", mob.levelLimit}};
}

// Sends a list of k and v pairs, unlike storage, which sends an object keyed by id. Zero values
// are included.
Json params(const Player& player) {
    Json list = Json::array();
    for (const auto& [key, value] : player.params.values) list.push_back(KeyValue{key, value});
    return list;
}

Json storage(const Player& player) {
    Counts held = player.storage;
    // Boxes emptied to 0 stay in the player's map but are not sent: {"5": 0, "7": 2} becomes {"7":
    // 2}.
    std::erase_if(held.values, [](const auto& box) { return box.second <= 0; });
    return held;
}

Json piece(const Piece& piece) {
    return {{"x", piece.serial}, {"i", piece.id}, {"v", piece.plus}, {"c", piece.condition}, {"o", piece.charms}};
}

Json pieces(const std::vector<Piece>& pieces) {
    // Starts as an array so that a player without equipment gives [] and not null.
    Json list = Json::array();
    for (const Piece& owned : pieces) list.push_back(piece(owned));
    return list;
}

Json helper(const Helper& helper) { return {{"i", helper.id}, {"e", helper.exp}, {"f", helper.intimacy}}; }

Json tally(int id, int count) { return {{"i", id}, {"c", count}}; }

Json tallies(const Counts& counts) {
    Json list = Json::array();
    for (const auto& [id, count] : counts.values) list.push_back(tally(id, count));
    return list;
}

Json offer(const Json& row) {
    Json record = row;
    // A last day of 0 means no end, and then "et" is not set here. The raw number is read before
    // it is erased below.
    if (const int lastDay = number(row, "until"); lastDay != 0) record["et"] = endText(lastDay);
    record.erase("until");
    record.erase("odds");
    return record;
}

// Rows are checked against their period on each call, so the list can change while the table stays
// the same.
Json offers(const World& world, const std::string& table) {
    Json list = Json::array();
    for (const Json& row : world.content.table(table)) {
        if (world.isOpen(row)) list.push_back(offer(row));
    }
    return list;
}

}  // namespace server::records
