/*
 * Ties a floor number to a shop and an article group.
 */
#include "data/master/QvMDungeonShopLevel.h"

bool QvMDungeonShopLevel::init(const Json* item) {
    if (!item) return false;
    floor = QvInt::JtoI(item, "v");
    shopId = QvInt::JtoI(item, "s");
    articleGroup = QvInt::JtoI(item, "g");
    return true;
}

QvMDungeonShop* QvMDungeonShopLevel::getShop() {
    if (!shop || !article) return nullptr;
    // Overwrites the shop's previous stock, so read it before another level stocks the same shop.
    shop->article = article->item;
    shop->price = article->price;
    return shop;
}
