/*
 * Builds floor items in two ways: from a drop already rolled, or from a floor's own JSON entry.
 */
#include "data/master/QvMDungeonItem.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

QvMDungeonItem* QvMDungeonItem::create(const DungeonProd& drop) {
    QvMItem* master = drop.empty() ? nullptr : QvDMaster::findItem(drop.kind);
    if (!master) return nullptr;
    auto* dropped = make<QvMDungeonItem>();
    dropped->item = master;
    dropped->weight = drop.probability;
    // For other kinds `drop.value` is ignored and `value` stays 0.
    if (master->type == QvMItem::ItemType::Money) dropped->value = drop.value;
    return dropped;
}

bool QvMDungeonItem::init(const Json* entry) {
    if (!entry) return false;
    group = QvInt::JtoI(entry, "gi");
    number = QvInt::JtoI(entry, "n");
    item = QvDMaster::findItem(QvInt::JtoI(entry, "i"));
    weight = QvInt::JtoI(entry, "p");

    const Json* extras = json::member(entry, "o");
    const int least = QvInt::JtoI(extras, "m");
    const int most = QvInt::JtoI(extras, "mm");
    // The bounds count only as a pair: "m" of 50 without "mm" changes neither, and a draw then
    // gives 0 unless they were set before.
    if (least > 0 && most > 0) {
        moneyMin = least;
        moneyMax = most;
    }
    fixedPosition = records::readPosition(extras, "p");
    pickUpActions = readValues<DungeonAction>(json::member(extras, "ga"));
    return true;
}

int QvMDungeonItem::getRandomMoney() const { return rng::between(moneyMin, moneyMax); }
