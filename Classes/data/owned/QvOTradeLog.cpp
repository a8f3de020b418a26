/*
 * Reads one trade's tally; a null item changes nothing.
 */
#include "data/owned/QvOTradeLog.h"

bool QvOTradeLog::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    count = QvInt::JtoI(item, "c");
    return true;
}
