/*
 * Reads only a trade's id and its end as display text; the trade itself is a separate record.
 */
#include "data/master/QvMTradeEvent.h"

#include "data/RecordSupport.h"

bool QvMTradeEvent::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "x");
    endText = records::readText(item, "et");
    return true;
}
