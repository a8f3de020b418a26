/*
 * Trades goods for money and materials, appraises unidentified items and sells items from storage.
 * Each of these handlers looks up its master rows, takes the price or the items from the player,
 * gives the return through the shared belongings functions and then names the parts of the state
 * to send. The functions that take also refuse what the player lacks, so a refusal can come after
 * earlier steps have changed the player object.
 */
#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"

namespace server {
namespace {

constexpr int kBarter = 1;
constexpr int kUnidentifiedItem = 9;
constexpr size_t kLargestSale = 10;

void master(Call& call) {
    call.answer["t"] = call.content.table("trade");
    call.answer["ti"] = call.content.table("trade_item");
}

void masterEvent(Call& call) { call.answer["t"] = records::offers(call.world, "trade_event"); }

void get(Call& call) { call.answer["tl"] = records::tallies(call.player.trades); }

/// A barter without a chapter exists only during its event.
bool isOffered(const Call& call, const Json& trade) {
    if (number(trade, "t") != kBarter || number(trade, "g") != 0) return true;
    // The event is found by the "x" that it shares with the trade; without such a row the barter
    // is closed.
    const Json* event = call.content.find("trade_event", number(trade, "x"), "x");
    return event != nullptr && call.world.isOpen(*event);
}

void go(Call& call) {
    Player& player = call.player;
    const int id = call.params.integer("trade");
    const Json& trade = call.content.row("trade", id, "x");
    require(isOffered(call, trade), status::kTradeOver);
    require(number(trade, "g") <= player.chapter);

    pay(player.bank, number(trade, "m"));
    // A trade has one row for each material, so the whole table is searched and every match is
    // taken.
    for (const Json& material : call.content.table("trade_item")) {
        if (number(material, "x") == id) takeFromStorage(player, number(material, "i"), number(material, "v"));
    }
    if (number(trade, "t") == kBarter) {
        // The materials have left at least the room that the item needs.
        call.answer["g"] = grant(call.content, player, {GoodsKind::Item, number(trade, "i"), 1});
    } else {
        // Tested here because grant() ignores capacities.
        require(equipmentHasRoom(player));
        call.answer["g"] = grant(call.content, player, {GoodsKind::Equipment, number(trade, "i"), 0});
        // addPiece() appends, so the last piece is the one just granted.
        call.answer["e"] = records::piece(player.equipment.back());
    }
    player.count(param::kTradesToday);
    call.answer["tl"] = records::tally(id, ++player.trades.values[id]);
    call.send({State::User, State::Storage, State::Counters});
}

void prove(Call& call) {
    Player& player = call.player;
    const int id = call.params.integer("item");
    const Json& item = call.content.row("item", id);
    require(number(item, "t") == kUnidentifiedItem);
    pay(player.bank, call.content.value(Tariff::AppraisalFee, number(item, "r")));
    // Taken before the award, so that its place counts as free: a full storage of 100 drops to 99,
    // and a single resulting item still fits.
    takeFromStorage(player, id);

    const Json& results = member(call.content.row("appraisal", id, "item"), "results");
    // The answer names what award() returns, which for a collectible owned already can be the item
    // given in its stead.
    call.answer["pr"] = award(call.content, player, call.world.random.pick(results).get<Goods>());
    player.count(param::kAppraisalsToday);
    call.send({State::User, State::Storage, State::Collectibles, State::Counters});
}

void sellItem(Call& call) {
    const std::vector<int> items = call.params.integers("item");
    require(!items.empty() && items.size() <= kLargestSale, status::kBadRequest);
    int64_t takings = 0;
    // Each entry sells one unit, so an ID listed twice takes two.
    for (const int id : items) {
        const Json& item = call.content.row("item", id);
        require(number(member(item, "eo"), "bs") != 1);
        takeFromStorage(call.player, id);
        takings += call.content.value(Tariff::SalePrice, number(item, "r"));
    }
    // Paid in one sum, so that an overflow of the bank makes one present and not one for each
    // item.
    earn(call.player, takings);
    call.send({State::User, State::Storage});
}

}  // namespace

Endpoints tradeEndpoints() {
    return {
        {"trade/master", master}, {"trade/master_event", masterEvent}, {"trade/get", get}, {"trade/go", go},
        {"trade/prove", prove},   {"trade/sell_item", sellItem},
    };
}

}  // namespace server
