#include "data/master/QvMTradeEvent.h"

bool QvMTradeEvent::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "x");
    endText = json::getString(item, "et");
    return true;
}
