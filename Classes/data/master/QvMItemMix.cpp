/*
 * Reads a mixing recipe's three item ids; only null JSON is refused.
 */
#include "data/master/QvMItemMix.h"

bool QvMItemMix::init(const Json* item) {
    if (!item) return false;
    keyItemId = QvInt::JtoI(item, "ki");
    materialItemId = QvInt::JtoI(item, "mi");
    resultItemId = QvInt::JtoI(item, "i");
    return true;
}
