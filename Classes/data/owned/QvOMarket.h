#pragma once

#include "data/master/QvMItem.h"
#include "data/master/QvMMultiItem.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOProfile.h"

/// A listing of the player market or, without a goods kind, one sale.
class QvOMarket : public Ref {
public:
    using GoodsKind = QvMMultiItem::MultiItemType;

    /// Null for a null item.
    static QvOMarket* create(GoodsKind kind, const Json* item);
    static RecordList<QvOMarket> makeVector(GoodsKind kind, const Json* array);
    /// The numbers of an array.
    static std::vector<int> makeItemList(const Json* array);
    bool init(const Json* item);

    /// Null when the master is of the other class.
    QvMItem* getMasterItem() const;
    QvMEquip* getMasterEquip() const;
    /// Whether it holds a profile, as every listing that was read does. See `sold` for the state of an offer.
    bool isBought() const { return profile != nullptr; }

    std::string listingId;        ///< "x"
    QvEnum<GoodsKind> goodsKind;  ///< Given by the reader.
    QvInt price;                  ///< "m": of one unit
    std::string sellerId;         ///< "ox"
    std::string sellerName;       ///< "on"
    RefPtr<QvOProfile> profile;   ///< From the same object: the buyer of a sale.
    RefPtr<QvMaster> master;      ///< "i": may be null
    RefPtr<QvOEquip> equip;       ///< From the same object, for equipment only.
    QvInt left;                   ///< "s": items still for sale
    QvInt listed;                 ///< "ms": items put up for sale
    QvInt sold;                   ///< "d": 1 when the equipment has been bought
    QvMMultiItem goodsBought;     ///< "im"
    QvInt saleAge;                ///< "bt": in seconds
};
