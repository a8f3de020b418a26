#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/base/Clock.h"
#include "server/base/Json.h"

namespace server {

/// Numbers by id; stored and sent as a JSON object.
struct Counts {
    int operator()(int id) const;
    int total() const;

    std::map<int, int> values;
};

/// Keys of Player::params. The tables name further counters; Content::isDailyCounter tells which start anew each day.
namespace param {
constexpr int kBagSize = 10;
constexpr int kStorageSize = 11;
constexpr int kPlots = 12;
constexpr int kEquipmentSize = 20;
constexpr int kCarriedEquipment = 21;
constexpr int kMostFriends = 40;
constexpr int kMostItemListings = 41;
constexpr int kMostEquipmentListings = 42;
constexpr int kLevelLimit = 50;
constexpr int kTutorialDraws = 200;

constexpr int kLoginsToday = 301;
constexpr int kClearsToday = 302;
constexpr int kHarvestsToday = 303;
constexpr int kEnhancementsToday = 304;
constexpr int kTradesToday = 305;
constexpr int kDrawsToday = 306;
constexpr int kMarketBuysToday = 307;
constexpr int kAppraisalsToday = 308;
constexpr int kRescuesToday = 309;
}  // namespace param

/// A charm or a collectible.
struct KeyValue {
    int k = 0;
    int v = 0;

    bool operator==(const KeyValue&) const = default;
};

/// Kinds of collectible.
constexpr int kModel = 1;
constexpr int kMiniature = 2;
constexpr int kStamp = 3;

enum class GoodsKind { None, Param, Money, Item, Equipment, Helper, Koban, Collectible };

/// A reward: kind, key and value.
struct Goods {
    GoodsKind t = GoodsKind::None;
    int k = 0;
    int v = 0;
};

constexpr int kFullGauge = -1;

struct Mob {
    int id = 0;
    int base = 0;
    std::string name;
    int exp = 0;
    int hp = kFullGauge;
    int hunger = kFullGauge;
    int spirit = 0;
    int levelLimit = 60;
};

constexpr int kMintCondition = 100;

struct Piece {
    int serial = 0;
    int id = 0;
    int plus = 0;
    int condition = kMintCondition;
    std::vector<KeyValue> charms;
};

struct Helper {
    int id = 0;
    int exp = 0;
    int intimacy = 0;
};

struct Present {
    int id = 0;
    Goods goods;
    int expires = 0;  ///< its last day as YYYYMMDD; 0 for never
};

struct Plot {
    int seed = 0;
    Time planted = 0;
};

/// A dungeon run. Money, bag and mob stay in the player, as the client last reported them.
struct Run {
    int quest = 0;  ///< 0 when there is no run
    int floor = 0;
    std::string accessKey;
    std::vector<int> equipment;  ///< serials
    int helper = 0;
    bool suspended = false;  ///< left at the stairs: going on is free
    bool reported = false;   ///< the client has been heard from since the departure
    int requestsMade = 0;
    std::string requestCode;  ///< the player's own request, while the run waits for rescue
    std::string rescueCode;   ///< the request that this run answers
    int soulsEarned = 0;      ///< above 0 once that rescue has succeeded
    int bonusEarned = 0;

    bool waiting() const { return !requestCode.empty(); }
    bool rescuing() const { return !rescueCode.empty(); }
};

/// All that belongs to one player alone. What players share has tables of its own.
struct Player {
    /// Refuses the request when the player owns no such piece.
    Piece& piece(int serial);
    Helper* helper(int helperId);
    bool owns(KeyValue collectible) const;
    void count(int counter, int amount = 1);

    int id = 0;
    std::string name;
    std::string message;
    int figure = 0;
    int vignette = 0;
    int chapter = 1;
    int quest = 1;
    int money = 0;
    int bank = 0;
    int paidKoban = 0;
    int freeKoban = 0;
    int souls = 0;
    Mob mob;
    std::vector<int> bag;
    Counts storage;
    std::vector<Piece> equipment;
    std::vector<Helper> helpers;
    std::vector<KeyValue> collectibles;
    Counts params;
    Counts clears;
    Counts trades;
    std::vector<Plot> plots;
    std::vector<Present> presents;
    std::set<int> commonPresentsTaken;
    std::set<int> missionsClaimed;
    Run run;
    int lastSerial = 0;
    int lastPresent = 0;
    int lastGreeted = 0;
    int day = 0;  ///< the date of the daily counters
    int bonusDay = 0;
    int bonusesTaken = 0;
};

void to_json(Json& json, const Counts& counts);
void from_json(const Json& json, Counts& counts);
void to_json(Json& json, const KeyValue& pair);
void from_json(const Json& json, KeyValue& pair);
void to_json(Json& json, const Goods& goods);
void from_json(const Json& json, Goods& goods);
void to_json(Json& json, const Piece& piece);
void from_json(const Json& json, Piece& piece);
void to_json(Json& json, const Player& player);
void from_json(const Json& json, Player& player);

}  // namespace server
