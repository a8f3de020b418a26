/*
 * Reads the profile first; only when that succeeds is the gift built.
 */
#include "data/master/QvMDungeonFriend.h"

bool QvMDungeonFriend::init(const Json* item) {
    if (!QvOProfile::init(item)) return false;
    gift = QvMDungeonItem::create(DungeonProd::create(json::member(item, "d")));
    return true;
}
