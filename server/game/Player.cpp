/*
 * Converts a player and its parts to and from the JSON in which they are stored, and holds the
 * lookups and counter changes on a loaded player. Lookups hand out references or pointers into the
 * player's own vectors, so callers edit in place, and adding or removing elements can invalidate
 * them.
 */
#include "server/game/Player.h"

#include <algorithm>
#include <climits>

#include "server/game/Refusal.h"

// Members that a stored document lacks keep their defaults.
#define READ_MEMBER(name) \
    if (nlohmann_json_j.contains(#name)) nlohmann_json_j.at(#name).get_to(nlohmann_json_t.name);
// The parameter names are the ones that the library's macros expect. Member names become JSON
// keys, so a renamed member no longer finds its stored value and silently keeps its default.
#define STORED_AS_JSON(Type, ...)                                                \
    void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__)) \
    }                                                                            \
    void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__))      \
    }

namespace server {

// An unknown id counts as 0 and is not added to the map.
int Counts::operator()(int id) const {
    const auto found = values.find(id);
    return found == values.end() ? 0 : found->second;
}

// Sums in 64 bits and caps the result, since several large counts could overflow an int.
int Counts::total() const {
    int64_t sum = 0;
    for (const auto& [id, count] : values) sum += count;
    return static_cast<int>(std::min<int64_t>(sum, INT_MAX));
}

Piece& Player::piece(int serial) {
    const auto found = std::ranges::find(equipment, serial, &Piece::serial);
    require(found != equipment.end(), status::kBadRequest);
    return *found;
}

Helper* Player::helper(int helperId) {
    const auto found = std::ranges::find(helpers, helperId, &Helper::id);
    return found == helpers.end() ? nullptr : &*found;
}

// Both k and v must match.
bool Player::owns(KeyValue collectible) const {
    return std::ranges::find(collectibles, collectible) != collectibles.end();
}

// Creates the counter if it is absent. Adding 5 to INT_MAX - 1 gives INT_MAX; only the top is
// capped.
void Player::count(int counter, int amount) {
    params.values[counter] = static_cast<int>(std::min<int64_t>(int64_t{params(counter)} + amount, INT_MAX));
}

void to_json(Json& json, const Counts& counts) {
    // Makes an empty set of counts {} rather than null.
    json = Json::object();
    for (const auto& [id, count] : counts.values) json[std::to_string(id)] = count;
}

void from_json(const Json& json, Counts& counts) {
    counts.values.clear();
    // JSON keys are text, so "12" becomes 12; std::stoi throws on a key that does not start with a
    // number.
    for (const auto& entry : json.items()) counts.values[std::stoi(entry.key())] = entry.value().get<int>();
}

// A member missing from these lists is neither saved nor loaded, so a new field must be added here
// too.
STORED_AS_JSON(KeyValue, k, v)
STORED_AS_JSON(Goods, t, k, v)
STORED_AS_JSON(Mob, id, base, name, exp, hp, hunger, spirit, levelLimit)
STORED_AS_JSON(Piece, serial, id, plus, condition, charms)
STORED_AS_JSON(Helper, id, exp, intimacy)
STORED_AS_JSON(Present, id, goods, expires)
STORED_AS_JSON(Plot, seed, planted)
STORED_AS_JSON(Run, quest, floor, accessKey, equipment, helper, suspended, reported, requestsMade, requestCode,
               rescueCode, soulsEarned, bonusEarned)
STORED_AS_JSON(Player, id, name, message, figure, vignette, chapter, quest, money, bank, paidKoban, freeKoban, souls,
               mob, bag, storage, equipment, helpers, collectibles, params, clears, trades, plots, presents,
               commonPresentsTaken, missionsClaimed, run, lastSerial, lastPresent, lastGreeted, day, bonusDay,
               bonusesTaken)

}  // namespace server
