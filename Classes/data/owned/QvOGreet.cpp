/*
 * Reads a greeting as a profile with a stamp and an age added; if the profile cannot be read, the
 * greeting is refused too.
 */
#include "data/owned/QvOGreet.h"

RecordList<QvOGreet> QvOGreet::makeVector(const Json* array) { return readRecords<QvOGreet>(array); }

bool QvOGreet::init(const Json* item) {
    if (!QvOProfile::init(item)) return false;
    stamp = QvInt::JtoI(item, "s");
    age = QvInt::JtoI(item, "st");
    return true;
}
