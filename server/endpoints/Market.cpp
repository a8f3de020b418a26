/*
 * Runs the market between players. Putting something up moves it out of the seller's belongings
 * into a listing, so it is never in both places. A purchase charges the buyer at once, but the
 * seller is paid only at payout, which works out the takings from the units sold, returns the
 * unsold rest and removes the listing. Catalogue and list requests let the samples visit the
 * market first, so that the answer shows what they did.
 */
#include "server/game/Market.h"
#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"
#include "server/game/Samples.h"

namespace server {
namespace {

using market::Listing;

constexpr int kLowestPrice = 10;
constexpr int kHighestPrice = 9'999'990;
// Taken from the seller's takings at payout; the buyer pays the plain price.
constexpr int kFeePercent = 5;

bool isItem(GoodsKind kind) { return kind == GoodsKind::Item; }

const char* listKey(GoodsKind kind) { return isItem(kind) ? "mi" : "me"; }

// The two kinds serve as the bounds of the accepted range, so a kind numbered between them would
// be accepted too.
GoodsKind askedKind(const Call& call) {
    return static_cast<GoodsKind>(
        call.params.integer("type", static_cast<int>(GoodsKind::Item), static_cast<int>(GoodsKind::Equipment)));
}

Json listingRecord(Call& call, const Listing& listing) {
    Json record;
    if (isItem(listing.kind)) {
        record = {{"i", listing.article}, {"s", listing.stock}, {"ms", listing.listed}};
    } else {
        record = records::piece(listing.piece);
        // A piece is a single unit, so a stock of 0 means sold, and "d" says so with 1.
        record["d"] = listing.stock == 0 ? 1 : 0;
    }
    record["x"] = std::to_string(listing.id);
    record["m"] = listing.price;
    record["ox"] = std::to_string(listing.seller);
    record["on"] = call.world.player(listing.seller).name;
    return record;
}

Json listingRecords(Call& call, const std::vector<Listing>& listings) {
    Json list = Json::array();
    for (const Listing& listing : listings) list.push_back(listingRecord(call, listing));
    return list;
}

void sendOwnListings(Call& call) {
    for (const GoodsKind kind : {GoodsKind::Item, GoodsKind::Equipment}) {
        call.answer[listKey(kind)] = listingRecords(call, market::ofSeller(call.world, call.player.id, kind));
    }
}

void sendCatalogue(Call& call, std::initializer_list<GoodsKind> kinds) {
    samples::visitMarket(call.world);
    for (const GoodsKind kind : kinds) call.answer[listKey(kind)] = market::articlesOnSale(call.world, kind);
}

void get(Call& call) { sendCatalogue(call, {GoodsKind::Item, GoodsKind::Equipment}); }

void getItem(Call& call) { sendCatalogue(call, {GoodsKind::Item}); }

void getEquip(Call& call) { sendCatalogue(call, {GoodsKind::Equipment}); }

void getList(Call& call) {
    samples::visitMarket(call.world);
    call.answer["md"] = listingRecords(call, market::onSale(call.world, askedKind(call), call.params.integer("item")));
}

void getMyList(Call& call) {
    samples::visitMarket(call.world);
    sendOwnListings(call);
}

/// A listing of the caller at the asked price, not yet stored.
Listing newListing(Call& call, GoodsKind kind, int article) {
    // Everything is checked here before the callers take the goods away. They still have to fill
    // in the stock or the piece.
    const int price = call.params.integer("money", kLowestPrice, kHighestPrice);
    const int most = call.player.params(isItem(kind) ? param::kMostItemListings : param::kMostEquipmentListings);
    require(number(member(call.content.row(isItem(kind) ? "item" : "equip", article), "eo"), "bm") == 0);
    // Counts the listings before the new one: with a limit of 5, a seller with 4 may add another,
    // and one with 5 is refused.
    require(std::ssize(market::ofSeller(call.world, call.player.id, kind)) < most, status::kTooManyListings);
    return {.seller = call.player.id,
            .kind = kind,
            .article = article,
            .price = price,
            .piece = {},
            .time = call.world.now()};
}

void putItem(Call& call) {
    Listing listing = newListing(call, GoodsKind::Item, call.params.integer("item"));
    // Both start equal. Only the stock goes down with sales, so their difference is the number
    // sold.
    listing.stock = listing.listed = call.params.integer("stock", 1, call.content.value(constant::kLargestListing));
    takeFromStorage(call.player, listing.article, listing.stock);
    market::add(call.world, listing);
    call.send({State::Storage});
}

void putEquip(Call& call) {
    // A copy on purpose, since the piece is still needed after removePiece has taken the original
    // away.
    const Piece piece = pieceAtHome(call.player, call.params.integer("id"));
    require(piece.condition >= kMintCondition);
    Listing listing = newListing(call, GoodsKind::Equipment, piece.id);
    listing.piece = piece;
    removePiece(call.player, piece.serial);
    market::add(call.world, listing);
}

// Moves goods from a listing to the caller, who is the buyer in buy and the seller in payout. A
// count of 0 returns before the check for room, so a seller with a full storage can still collect
// for a listing that sold out. For equipment the count is otherwise not used, as a listing holds
// one piece.
void handOver(Call& call, const Listing& listing, int count) {
    if (count == 0) return;
    if (isItem(listing.kind)) {
        require(storageHasRoom(call.player, count));
        putInStorage(call.player, listing.article, count);
    } else {
        require(equipmentHasRoom(call.player));
        call.answer["e"] = records::piece(addPiece(call.player, listing.piece));
    }
}

void payout(Call& call) {
    const std::optional<Listing> listing = market::find(call.world, call.params.id("id"));
    // Another player's listing, a missing one and one of the other kind all get the same refusal.
    require(listing && listing->seller == call.player.id && listing->kind == askedKind(call), status::kBadRequest);

    // At a price of 1000 with 5 listed and 2 left, the takings are 3000, the fee 150 and the
    // seller gets 2850. The division rounds the fee down, so takings of 10 cost no fee. The
    // product needs 64 bits: 300 units at the highest price come to about 3 billion.
    const int64_t takings = int64_t{listing->price} * (listing->listed - listing->stock);
    earn(call.player, takings - takings * kFeePercent / 100);
    handOver(call, *listing, listing->stock);
    market::remove(call.world, *listing);

    // Set in the answer rather than thrown, so the withdrawal is still committed and the goods do
    // come back.
    if (takings == 0) call.answer["stat"] = status::kListingWithdrawn;
    // Uses the local copy of the listing, which outlives its removal from the market.
    call.answer[isItem(listing->kind) ? "mip" : "mep"] = listingRecord(call, *listing);
    sendOwnListings(call);
    call.send({State::User, State::Storage});
}

void buy(Call& call) {
    const GoodsKind kind = askedKind(call);
    const int count = call.params.integer("count", 1);
    const std::optional<Listing> listing = market::find(call.world, call.params.id("id"));
    // A sold-out listing counts as gone, just like one that no longer exists.
    require(listing && listing->kind == kind && listing->stock > 0, status::kListingGone);
    require(listing->seller != call.player.id, status::kOwnListing);
    require(count <= listing->stock, status::kStockShort);

    // Paying before the check for room in handOver is no loss to the buyer, because a refusal
    // there leaves the player unsaved.
    pay(call.player.bank, int64_t{listing->price} * count);
    handOver(call, *listing, count);
    call.player.count(param::kMarketBuysToday);
    call.answer["mb"] = market::sell(call.world, *listing, call.player.id, count);
    // Read again after the sale, so the list shows the stock that is left.
    call.answer[listKey(kind)] = listingRecords(call, market::onSale(call.world, kind, listing->article));
    call.send({State::User, State::Storage, State::Counters});
}

void history(Call& call) {
    samples::visitMarket(call.world);
    Json& sales = call.answer["ml"] = Json::array();
    // Only the 30 latest sales are read, newest first. The goods are stored as JSON text and are
    // parsed back for the answer.
    for (const Database::Row& row : call.world.database.rows(
             "SELECT buyer, goods, time FROM sales WHERE seller = ? ORDER BY serial DESC LIMIT 30", {call.player.id})) {
        Json record = records::profile(call.world.player(row.integer(0)));
        record["im"] = Json::parse(row.text(1));
        record["bt"] = call.world.age(row.wide(2));
        sales.push_back(std::move(record));
    }
}

}  // namespace

Endpoints marketEndpoints() {
    return {
        {"market/get", get},
        {"market/get_item", getItem},
        {"market/get_equip", getEquip},
        {"market/get_list", getList},
        {"market/get_mylist", getMyList},
        {"market/put_item", putItem},
        {"market/put_equip", putEquip},
        {"market/payout", payout},
        {"market/buy", buy},
        {"market/history", history},
    };
}

}  // namespace server
