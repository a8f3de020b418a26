/*
 * Resolves a carried item's id to its master; the JSON form merely unwraps the number and joins
 * the same path.
 */
#include "data/owned/QvOItem.h"

#include "data/store/QvDMaster.h"

QvOItem* QvOItem::create(int itemId) { return makeInit<QvOItem>(itemId); }

bool QvOItem::init(const Json* item) { return item && init(item->intValue); }

bool QvOItem::init(int itemId) {
    if (itemId <= 0) return false;
    id = itemId;
    master = QvDMaster::findItem(itemId);
    return master != nullptr;
}
