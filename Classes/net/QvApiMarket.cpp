/*
 * Sends the market calls and turns what comes back into listings, master ids or goods for the
 * callback. Answers keep the kinds apart by key, with items under "mi" and equipment under "me".
 * The payout and buy calls name their listing through identify, and apply the shared keys to the
 * stores before the callback runs, so the callback sees the updated state.
 */
#include "net/QvApiMarket.h"

#include "data/master/QvMItem.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOMarket.h"
#include "data/store/QvDEquip.h"
#include "net/Endpoint.h"

namespace {

using Kind = QvMMultiItem::MultiItemType;

QvApiMarket::Listings itemListings(const api::Answer& answer) {
    return QvOMarket::makeVector(Kind::Item, answer["mi"]);
}

QvApiMarket::Listings equipListings(const api::Answer& answer) {
    return QvOMarket::makeVector(Kind::Equip, answer["me"]);
}

/// The player's own listings of a kind, where the answer holds them.
QvApiMarket::SentListings ownListings(const api::Answer& answer, const char* key, Kind kind) {
    // A missing key gives nullopt and a present but empty array gives an empty list, so the caller
    // can tell "not sent" from "nothing listed".
    if (!answer[key]) return std::nullopt;
    return QvOMarket::makeVector(kind, answer[key]);
}

ValueMap identify(const QvOMarket* listing) {
    return {{"type", listing->goodsKind.toInt()}, {"id", listing->listingId}};
}

}  // namespace

void QvApiMarket::getData(const CatalogueCallback& callback) {
    api::call("market/get", {}, [callback](const api::Answer& answer) {
        callback(answer.code, QvOMarket::makeItemList(answer["mi"]), QvOMarket::makeItemList(answer["me"]));
    });
}

void QvApiMarket::getItem(const IdsCallback& callback) {
    api::call("market/get_item", {},
              [callback](const api::Answer& answer) { callback(answer.code, QvOMarket::makeItemList(answer["mi"])); });
}

void QvApiMarket::getEquip(const IdsCallback& callback) {
    api::call("market/get_equip", {},
              [callback](const api::Answer& answer) { callback(answer.code, QvOMarket::makeItemList(answer["me"])); });
}

void QvApiMarket::getList(Kind kind, int masterId, const ListCallback& callback) {
    const ValueMap params = {{"type", static_cast<int>(kind)}, {"item", masterId}};
    // The records under "md" are built with the kind that was asked for, so it is captured by
    // value to last until the answer arrives.
    api::call("market/get_list", params, [kind, callback](const api::Answer& answer) {
        callback(answer.code, QvOMarket::makeVector(kind, answer["md"]));
    });
}

void QvApiMarket::getMyList(const MyListCallback& callback) {
    api::call("market/get_mylist", {}, [callback](const api::Answer& answer) {
        callback(answer.code, ownListings(answer, "mi", Kind::Item), ownListings(answer, "me", Kind::Equip));
    });
}

void QvApiMarket::putItem(const QvMItem* item, int unitPrice, int count, const ResultCallback& callback) {
    // The "money" sent is the price of one unit: 3 units at 50 go out as money 50 and stock 3, not
    // as 150.
    const ValueMap params = {{"item", item->id.get()}, {"money", unitPrice}, {"stock", count}};
    api::call("market/put_item", params, api::applying({api::kStorage}, callback));
}

void QvApiMarket::putEquip(QvOEquip* piece, int price, const ResultCallback& callback) {
    // The RefPtr keeps the piece alive until the answer arrives, by when the caller may have let
    // go of it. Removal waits for this step instead of coming before the call, so a refused
    // listing leaves the piece with the player.
    const auto handOver = [listed = RefPtr(piece)] { QvDEquip::getInstance()->removeEquip(listed); };
    api::call("market/put_equip", {{"id", piece->serial.get()}, {"money", price}},
              api::applying({}, handOver, callback));
}

void QvApiMarket::payout(const QvOMarket* listing, const PayoutCallback& callback) {
    api::call("market/payout", identify(listing), [callback](const api::Answer& plain) {
        // A withdrawal is a regular outcome here, so the answer is widened to count for that code
        // too. The reads below use the widened answer, not the plain one.
        const api::Answer answer = plain.alsoOn(ResultCode::ListingWithdrawn);
        answer.apply({api::kUser, api::kStorage, api::kNewPiece});
        // The settled listing comes under "mep" for equipment or "mip" for items. "mep" is tried
        // first, and the item branch also runs when neither key is there.
        QvOMarket* settled = answer["mep"] ? QvOMarket::create(Kind::Equip, answer["mep"])
                                           : QvOMarket::create(Kind::Item, answer["mip"]);
        callback(answer.code, ownListings(answer, "mi", Kind::Item), ownListings(answer, "me", Kind::Equip), settled);
    });
}

void QvApiMarket::buy(const QvOMarket* listing, int count, const BuyCallback& callback) {
    ValueMap params = identify(listing);
    params["count"] = count;
    api::call("market/buy", params, [callback](const api::Answer& answer) {
        answer.apply({api::kUser, api::kStorage, api::kNewPiece, api::kParams});
        // The presence of "me" picks the equipment reader; without it the item reader runs, even
        // if "mi" is missing as well. The goods bought are read separately, from "mb".
        callback(answer.code, answer["me"] ? equipListings(answer) : itemListings(answer), answer.goods("mb"));
    });
}

void QvApiMarket::history(const ListCallback& callback) {
    api::call("market/history", {}, [callback](const api::Answer& answer) {
        // The request names no kind, so the records are built with Kind::None.
        callback(answer.code, QvOMarket::makeVector(Kind::None, answer["ml"]));
    });
}
