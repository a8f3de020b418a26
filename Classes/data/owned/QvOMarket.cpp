/*
 * Turns market JSON into listings, each tied to the master of its goods. The caller supplies the
 * goods kind, since it decides in which master table the id is looked up. Equipment and profile
 * are read from the listing's own object, not from nested members.
 */
#include "data/owned/QvOMarket.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

QvOMarket* QvOMarket::create(GoodsKind kind, const Json* item) {
    auto* listing = make<QvOMarket>();
    // Must be set before `init`, which branches on it.
    listing->goodsKind = kind;
    return listing->init(item) ? listing : nullptr;
}

RecordList<QvOMarket> QvOMarket::makeVector(GoodsKind kind, const Json* array) {
    RecordList<QvOMarket> listings;
    for (const Json& element : json::items(array)) listings.emplace_back(create(kind, &element));
    return listings;
}

std::vector<int> QvOMarket::makeItemList(const Json* array) {
    std::vector<int> numbers;
    for (const Json& element : json::items(array)) numbers.push_back(element.intValue);
    return numbers;
}

bool QvOMarket::init(const Json* item) {
    if (!item) return false;
    listingId = records::readText(item, "x");
    price = QvInt::JtoI(item, "m");
    sellerId = records::readText(item, "ox");
    sellerName = records::readText(item, "on", records::kLongestName);

    // Cleared first, so that reading again cannot leave goods from an earlier listing. A kind
    // other than the two below, or an id below 1, keeps both null.
    master = nullptr;
    equip = nullptr;
    const int goodsId = QvInt::JtoI(item, "i");
    if (goodsId > 0 && goodsKind == GoodsKind::Item) {
        master = QvDMaster::findItem(goodsId);
    } else if (goodsId > 0 && goodsKind == GoodsKind::Equip) {
        master = QvDMaster::findEquip(goodsId);
        equip = readRecord<QvOEquip>(item);
    }

    left = QvInt::JtoI(item, "s");
    listed = QvInt::JtoI(item, "ms");
    sold = QvInt::JtoI(item, "d");
    goodsBought.init(json::member(item, "im"));
    saleAge = QvInt::JtoI(item, "bt");
    profile = readRecord<QvOProfile>(item);
    return true;
}

// The cast gives null for a null master as well, so callers need one check.
QvMItem* QvOMarket::getMasterItem() const { return dynamic_cast<QvMItem*>(master.get()); }

QvMEquip* QvOMarket::getMasterEquip() const { return dynamic_cast<QvMEquip*>(master.get()); }
