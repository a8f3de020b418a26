/*
 * Reads an attack option together with the level it needs.
 */
#include "data/master/QvMHelperOption.h"

bool QvMHelperOption::init(const Json* item) {
    if (!QvOOption::init(OptionType::Attack, item)) return false;
    level = QvInt::JtoI(item, "e");
    return true;
}
