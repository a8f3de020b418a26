#include "data/master/QvMShop.h"

bool QvMShop::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    article.init(item);
    price = QvInt::JtoI(item, "p");
    limit.init(json::member(item, "l"));
    endText = json::getString(item, "et");
    return true;
}
