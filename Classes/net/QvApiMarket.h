#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/master/QvMMultiItem.h"
#include "net/ResultCode.h"

class QvMItem;
class QvOEquip;
class QvOMarket;

/// The player market. No store keeps listings: they go to the callback, and are empty on failure.
class QvApiMarket {
public:
    using Ids = std::vector<int>;
    using Listings = RecordList<QvOMarket>;
    using CatalogueCallback = std::function<void(int code, const Ids& items, const Ids& equipment)>;
    using IdsCallback = std::function<void(int code, const Ids& ids)>;
    using ListCallback = std::function<void(int code, const Listings& listings)>;
    /// None where the answer holds no such list, which is not the same as an empty one.
    using SentListings = std::optional<Listings>;
    using MyListCallback = std::function<void(int code, const SentListings& items, const SentListings& equipment)>;
    /// `settled` is null or lives for the frame.
    using PayoutCallback =
        std::function<void(int code, const SentListings& items, const SentListings& equipment, QvOMarket* settled)>;
    using BuyCallback = std::function<void(int code, const Listings& listings, const QvMMultiItem& goods)>;

    /// The master ids of what is on sale.
    static void getData(const CatalogueCallback& callback);
    static void getItem(const IdsCallback& callback);
    static void getEquip(const IdsCallback& callback);
    static void getList(QvMMultiItem::MultiItemType kind, int masterId, const ListCallback& callback);
    static void getMyList(const MyListCallback& callback);
    static void putItem(const QvMItem* item, int unitPrice, int count, const ResultCallback& callback);
    /// The piece leaves the store on success.
    static void putEquip(QvOEquip* piece, int price, const ResultCallback& callback);
    /// Settles (200) or withdraws (`ListingWithdrawn`) one of the player's listings.
    static void payout(const QvOMarket* listing, const PayoutCallback& callback);
    static void buy(const QvOMarket* listing, int count, const BuyCallback& callback);
    /// The sales of the player's goods.
    static void history(const ListCallback& callback);
};
