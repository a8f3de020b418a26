/*
 * Reads trades and their materials, which are separate records: a material names its trade under
 * "x", the key that also holds the trade's own id.
 */
#include "data/master/QvMTrade.h"

bool QvMTradeItem::init(const Json* item) {
    if (!item) return false;
    tradeId = QvInt::JtoI(item, "x");
    itemId = QvInt::JtoI(item, "i");
    count = QvInt::JtoI(item, "v");
    return true;
}

bool QvMTrade::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "x");
    type = TradeType{QvInt::JtoI(item, "t")};
    group = QvInt::JtoI(item, "g");
    productId = QvInt::JtoI(item, "i");
    money = QvInt::JtoI(item, "m");
    // Reading a trade drops its materials, so they have to be attached afterwards.
    materials.clear();
    return true;
}
