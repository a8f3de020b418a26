/*
 * Reads one article of the shop together with its price and limit.
 */
#include "data/master/QvMShop.h"

#include "data/RecordSupport.h"

bool QvMShop::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    // The article's keys lie beside the price in the same object, so the whole item is passed on.
    article.init(item);
    price = QvInt::JtoI(item, "p");
    limit.init(json::member(item, "l"));
    endText = records::readText(item, "et");
    return true;
}
