/*
 * Reads one quest's clear count; a null item changes nothing.
 */
#include "data/owned/QvOQuestClear.h"

bool QvOQuestClear::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    count = QvInt::JtoI(item, "c");
    return true;
}
