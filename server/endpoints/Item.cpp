/*
 * Serves the item tables, moves items between bag and storage, and heals the mob with an item from
 * the storage. Moves are made first and the limits tested afterwards, which works because a
 * refusal leaves the player unsaved.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"

namespace server {
namespace {

constexpr int kHealingItem = 1;

void master(Call& call) { call.answer["i"] = call.content.table("item"); }

void masterSummon(Call& call) { call.answer["is"] = call.content.table("summon"); }

void masterSub(Call& call) {
    call.answer["im"] = call.content.table("item_mix");
    masterSummon(call);
}

void get(Call& call) { call.send({State::Bag, State::Storage}); }

void boxSet(Call& call) {
    Player& player = call.player;
    const std::vector<int> toBag = call.params.integers("item_in");
    const std::vector<int> toStorage = call.params.integers("item_out");
    requireNotWaiting(player);

    // Items leave the bag first, and room is judged only at the end, so a full bag can swap: 10 of
    // 10 carried, one out and one in, ends at 10. Each pass erases one copy, so an item named
    // twice must be carried twice.
    for (const int item : toStorage) {
        const auto carried = std::ranges::find(player.bag, item);
        require(carried != player.bag.end());
        player.bag.erase(carried);
        putInStorage(player, item);
    }
    for (const int item : toBag) {
        require(number(member(call.content.row("item", item), "eo"), "bh") != 1);
        takeFromStorage(player, item);
        player.bag.push_back(item);
    }
    // An overfull bag or storage may still be emptied.
    require(toBag.empty() || std::ssize(player.bag) <= player.params(param::kBagSize));
    // Asks for 0 further places because the items are already in the storage by now.
    require(toStorage.empty() || storageHasRoom(player, 0));
    get(call);
}

void boxUse(Call& call) {
    const Json& item = call.content.row("item", call.params.integer("item"));
    Mob& mob = call.player.mob;
    require(number(item, "t") == kHealingItem);
    takeFromStorage(call.player, number(item, "i"));
    // A gauge marked as full is left alone, since the marker is no number to add to; the item is
    // used up all the same. Otherwise 30 points plus 50 with a maximum of 70 gives 70.
    if (mob.hp != kFullGauge) mob.hp = std::min(mob.hp + number(item, "v"), maxHp(call.content, mob));
    call.send({State::Mob, State::Storage});
}

}  // namespace

Endpoints itemEndpoints() {
    return {
        {"item/master", master}, {"item/master_sub", masterSub}, {"item/master_summon", masterSummon},
        {"item/get", get},       {"item/box_set", boxSet},       {"item/box_use", boxUse},
    };
}

}  // namespace server
