#include "data/master/QvMDungeonShop.h"

#include "data/store/QvDMaster.h"

bool QvMDungeonShop::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    keeper = QvDMaster::findMob(QvInt::JtoI(item, "mi"));
    name = json::getString(item, "n");
    greeting = json::getString(item, "f");

    const Json* messages = json::member(item, "os");
    purchaseMessage = json::getString(messages, "my");
    refusalMessage = json::getString(messages, "mn");
    return true;
}
