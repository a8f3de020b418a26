/*
 * Reads one weighted article; with "t" at 0 or below, the entry keeps its weight but has no item.
 */
#include "data/master/QvMDungeonShopItem.h"

#include "data/store/QvDMaster.h"

bool QvMDungeonShopItem::init(const Json* entry) {
    if (!entry) return false;
    group = QvInt::JtoI(entry, "gi");
    weight = QvInt::JtoI(entry, "r");
    if (QvInt::JtoI(entry, "t") > 0) {
        item = QvDMaster::findItem(QvInt::JtoI(entry, "k"));
        price = QvInt::JtoI(entry, "v");
    }
    return true;
}
