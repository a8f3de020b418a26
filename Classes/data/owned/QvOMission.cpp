/*
 * Reads a daily mission and judges its completion against the player's present state.
 */
#include "data/owned/QvOMission.h"

#include "data/RecordSupport.h"

bool QvOMission::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "x");
    group = QvInt::JtoI(item, "g");
    order = QvInt::JtoI(item, "o");
    reserved = QvInt::JtoI(item, "r");
    title = records::readText(item, "t");
    info = records::readText(item, "f");
    condition.init(json::member(item, "c"));
    reward.init(json::member(item, "w"));
    done = QvInt::JtoI(item, "d");
    return true;
}

bool QvOMission::checkComplete() const {
    // Only a condition of group 0 is measured here, and reaching the value suffices: 5 of 5
    // passes. Other groups complete through `done` alone.
    return isDone() || (condition.group == 0 && condition.getPlayerValue() >= condition.value);
}
