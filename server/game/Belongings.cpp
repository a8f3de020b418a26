/*
 * Changes what a player owns: balances, storage, equipment and presents. Giving goes through
 * award(), which decides whether goods must wait as a present, or straight through grant(), which
 * swaps duplicates for an item and then acts by the kind of goods. Underneath, pay() and credit()
 * check an amount before they change a balance, and storage counts use them too. Pieces and
 * presents get their numbers from counters in the player that only rise here.
 */
#include "server/game/Belongings.h"

#include <algorithm>
#include <cmath>

#include "server/game/Refusal.h"

namespace server {
namespace {

/// The item that goods turn into when the player has them already; 0 otherwise.
int spareItem(const Content& content, Player& player, const Goods& goods) {
    if (goods.t == GoodsKind::Helper && player.helper(goods.k) != nullptr) {
        return content.value(Tariff::SpareHelperItem, number(content.row("helper", goods.k), "r"));
    }
    if (goods.t == GoodsKind::Collectible && player.owns({goods.k, goods.v})) {
        return content.value(Tariff::SpareCollectibleItem, goods.k);
    }
    return 0;
}

void raiseParam(Player& player, int key, int value) {
    // A level limit is a ceiling and not a sum: with 50 reached, a value of 40 changes nothing and
    // 60 makes it 60.
    if (key == param::kLevelLimit) {
        player.mob.levelLimit = std::max(player.mob.levelLimit, value);
    } else {
        player.count(key, value);
    }
}

}  // namespace

void pay(int& balance, int64_t amount) {
    // Compared in 64 bits before the cast; a negative amount would otherwise add to the balance.
    require(amount >= 0 && amount <= balance);
    balance -= static_cast<int>(amount);
}

void credit(int& balance, int64_t amount, int limit) {
    // All or nothing: 999,999,990 plus 10 is one over the default limit and is refused whole.
    require(amount >= 0 && balance + amount <= limit);
    balance += static_cast<int>(amount);
}

void earn(Player& player, int64_t amount) {
    require(amount >= 0 && amount <= kLargestBalance);
    // With 999,999,900 in the bank, earning 150 leaves an excess of 51 and banks 99. The upper
    // bound keeps a bank that is already over the limit from shrinking.
    const int64_t excess = std::clamp<int64_t>(player.bank + amount - kLargestBalance, 0, amount);
    player.bank += static_cast<int>(amount - excess);
    if (excess > 0) addPresent(player, {GoodsKind::Money, 0, static_cast<int>(excess)});
}

void payKoban(Player& player, int64_t amount) {
    // A price of 100 with 30 free and 80 paid koban takes 30 and 70, leaving 0 and 10.
    const int64_t fromFree = std::min<int64_t>(amount, player.freeKoban);
    pay(player.freeKoban, fromFree);
    pay(player.paidKoban, amount - fromFree);
}

bool storageHasRoom(const Player& player, int64_t count) {
    return player.storage.total() + count <= player.params(param::kStorageSize);
}

bool equipmentHasRoom(const Player& player, int count) {
    return std::ssize(player.equipment) + count <= player.params(param::kEquipmentSize);
}

void takeFromStorage(Player& player, int item, int count) {
    pay(player.storage.values[item], count);
    // An item that has run out leaves no entry with a count of zero.
    if (player.storage(item) == 0) player.storage.values.erase(item);
}

void putInStorage(Player& player, int item, int count) {
    if (count > 0) credit(player.storage.values[item], count);
}

Piece& addPiece(Player& player, Piece piece) {
    // Catches up with the pieces owned, in case the counter lags: at 7 with a piece numbered 9,
    // the new piece gets 10.
    for (const Piece& owned : player.equipment) player.lastSerial = std::max(player.lastSerial, owned.serial);
    piece.serial = ++player.lastSerial;
    return player.equipment.emplace_back(std::move(piece));
}

void removePiece(Player& player, int serial) {
    // Remembers the serial before the piece is gone, so that addPiece() cannot give it out again.
    player.lastSerial = std::max(player.lastSerial, serial);
    std::erase_if(player.equipment, [serial](const Piece& piece) { return piece.serial == serial; });
    // The run lists its equipment by serial, so a removed piece must leave that list too.
    std::erase(player.run.equipment, serial);
}

void requireNotWaiting(const Player& player) { require(!player.run.waiting()); }

Piece& pieceAtHome(Player& player, int serial) {
    // Only a carried piece is frozen, and only while the run waits; other pieces can be changed at
    // any time.
    if (std::ranges::count(player.run.equipment, serial) > 0) requireNotWaiting(player);
    return player.piece(serial);
}

bool withinLimit(const Player& player, const Json& limit) {
    const int counter = number(limit, "k");
    // Asks whether one more is allowed: with a most of 3, a count of 2 passes and 3 does not.
    // Nothing is counted here; that takes countTowards().
    return counter == 0 || player.params(counter) < number(limit, "v");
}

void countTowards(Player& player, const Json& limit) {
    if (const int counter = number(limit, "k"); counter != 0) player.count(counter);
}

void addPresent(Player& player, const Goods& goods) {
    if (goods.t == GoodsKind::None) return;
    for (const Present& present : player.presents) player.lastPresent = std::max(player.lastPresent, present.id);
    player.presents.push_back({.id = ++player.lastPresent, .goods = goods});
}

Goods grant(const Content& content, Player& player, const Goods& goods) {
    // A result of 0 falls through to the switch, where the helper and collectible cases still test
    // for ownership and add no second copy.
    if (const int item = spareItem(content, player, goods); item != 0) {
        putInStorage(player, item);
        return {GoodsKind::Item, item, 1};
    }
    switch (goods.t) {
        case GoodsKind::None: break;
        case GoodsKind::Param: raiseParam(player, goods.k, goods.v); break;
        case GoodsKind::Money: earn(player, goods.v); break;
        case GoodsKind::Item: putInStorage(player, goods.k, goods.v); break;
        case GoodsKind::Equipment: addPiece(player, {.id = goods.k, .plus = goods.v, .charms = {}}); break;
        case GoodsKind::Koban: credit(player.freeKoban, goods.v); break;
        case GoodsKind::Helper:
            if (player.helper(goods.k) == nullptr) player.helpers.push_back({.id = goods.k});
            break;
        case GoodsKind::Collectible:
            if (!player.owns({goods.k, goods.v})) player.collectibles.push_back({goods.k, goods.v});
            break;
    }
    return goods;
}

Goods award(const Content& content, Player& player, const Goods& goods) {
    // Items are not split: with 98 of 100 places taken, 2 go into storage but 3 wait together as a
    // present.
    const bool asPresent = goods.t == GoodsKind::Equipment || goods.t == GoodsKind::Helper ||
                           (goods.t == GoodsKind::Item && !storageHasRoom(player, goods.v));
    if (!asPresent) return grant(content, player, goods);
    addPresent(player, goods);
    return goods;
}

int maxHp(const Content& content, const Mob& mob) {
    constexpr int kHighestLevel = 200;
    constexpr int kHighestHp = 999;
    const Json& master = content.row("mob", mob.id);
    // Keep the F suffixes: a double would widen the sum, and the cuts to whole numbers below could
    // then give another level.
    const float growth = static_cast<float>(number(master, "e")) / 10.0F + 2.77F;
    // With "e" 50, growth is 7.77, so 800 experience gives 10.1 + 1, cut to level 11. An "h" of
    // 100 then makes 10 + 22 = 32.
    const int reached = static_cast<int>(std::sqrt(static_cast<float>(std::max(mob.exp, 0)) / growth) + 1.0F);
    const auto level = static_cast<float>(std::min({reached, kHighestLevel, mob.levelLimit}));
    const auto base = static_cast<float>(number(master, "h"));
    return std::min(kHighestHp, static_cast<int>(base / 10.0F + level * base / 50.0F));
}

}  // namespace server
