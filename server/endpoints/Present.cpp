/*
 * Lists presents and moves them into the player's belongings. Common presents come from a table,
 * and the player keeps only the ids already taken; personal presents are stored with the player
 * and erased when received. Both kinds are gathered into a batch by their own handler, then pass
 * through the same check for room and the same handover.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"

namespace server {
namespace {

bool isExpired(const Call& call, const Present& present) {
    // Zero means no end. The last day still counts: a present that expires on day 10 is expired
    // from day 11.
    return present.expires != 0 && call.world.today() > present.expires;
}

void get(Call& call) {
    Json& common = call.answer["pg"] = Json::array();
    for (const Json& present : records::offers(call.world, "common_present")) {
        if (!call.player.commonPresentsTaken.contains(number(present, "i"))) common.push_back(present);
    }

    // Expired presents are dropped from the player for good here, not merely left out of the list.
    std::erase_if(call.player.presents, [&call](const Present& present) { return isExpired(call, present); });
    Json& personal = call.answer["pp"] = Json::array();
    for (const Present& present : call.player.presents) {
        Json record = present.goods;
        record["x"] = std::to_string(present.id);
        if (present.expires != 0) record["et"] = endText(present.expires);
        personal.push_back(std::move(record));
    }
}

/// The screen's own test: spare helpers and collectibles need no room for the item that they become.
void requireRoom(const Player& player, const std::vector<Goods>& batch) {
    // Totals for the whole batch, because presents that fit one by one may not fit together: 3 and
    // 4 items are tested as 7.
    int64_t items = 0;
    int pieces = 0;
    for (const Goods& goods : batch) {
        if (goods.t == GoodsKind::Item) items += goods.v;
        if (goods.t == GoodsKind::Equipment) ++pieces;
    }
    require(items == 0 || storageHasRoom(player, items));
    require(pieces == 0 || equipmentHasRoom(player, pieces));
}

// Room is tested for all goods before the first is granted, so a batch without room is refused
// whole.
void receive(Call& call, const std::vector<Goods>& batch) {
    Player& player = call.player;
    requireRoom(player, batch);
    for (const Goods& goods : batch) {
        // What is given can differ from what the present held, as a spare helper becomes an item.
        // The answer and the tests below therefore use the result of grant.
        const Goods given = grant(call.content, player, goods);
        call.answer["pr"].push_back(given);
        // Relies on grant adding the new piece at the end of the equipment.
        if (given.t == GoodsKind::Equipment) call.answer["e"].push_back(records::piece(player.equipment.back()));
        if (given.t == GoodsKind::Helper) call.answer["h"].push_back(records::helper(*player.helper(given.k)));
    }
    call.send({State::User, State::Storage, State::Collectibles, State::Counters});
}

void receiveCommon(Call& call) {
    std::vector<Goods> batch;
    for (const int id : call.params.integers("ids")) {
        const Json* present = call.content.find("common_present", id);
        require(present != nullptr && call.world.isOpen(*present), status::kPresentExpired);
        // Refuses a present taken earlier and also an id repeated within this request.
        require(call.player.commonPresentsTaken.insert(id).second, status::kPresentExpired);
        batch.push_back(present->get<Goods>());
    }
    receive(call, batch);
}

void receivePersonal(Call& call) {
    std::vector<Present>& presents = call.player.presents;
    std::vector<Goods> batch;
    for (const int id : call.params.ids("ids")) {
        const auto present = std::ranges::find(presents, id, &Present::id);
        require(present != presents.end() && !isExpired(call, *present), status::kPresentExpired);
        // The goods are copied before the erase, which invalidates the iterator. An id sent twice
        // is no longer found the second time.
        batch.push_back(present->goods);
        presents.erase(present);
    }
    receive(call, batch);
}

}  // namespace

Endpoints presentEndpoints() {
    return {{"present/get", get}, {"present/receive_g", receiveCommon}, {"present/receive_p", receivePersonal}};
}

}  // namespace server
