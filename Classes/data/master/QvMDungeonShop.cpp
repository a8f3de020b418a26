/*
 * Reads a shop's keeper and texts. The article and its price are not in this record, as they
 * depend on the floor level that offers the shop.
 */
#include "data/master/QvMDungeonShop.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

bool QvMDungeonShop::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    keeper = QvDMaster::findMob(QvInt::JtoI(item, "mi"));
    name = records::readText(item, "n");
    greeting = records::readText(item, "f");

    const Json* messages = json::member(item, "os");
    purchaseMessage = records::readText(messages, "my");
    refusalMessage = records::readText(messages, "mn");
    return true;
}
