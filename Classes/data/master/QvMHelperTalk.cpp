/*
 * Reads a helper's line from JSON and turns it back into a map with the same four keys, so init
 * can read it again.
 */
#include "data/master/QvMHelperTalk.h"

#include "data/RecordSupport.h"

bool QvMHelperTalk::init(const Json* item) {
    if (!item) return false;
    helperId = QvInt::JtoI(item, "i");
    situation = HelperTalkType{QvInt::JtoI(item, "t")};
    threshold = QvInt::JtoI(item, "f");
    message = records::readText(item, "m");
    return true;
}

ValueMap QvMHelperTalk::convertValueMap() const {
    return {{"i", helperId.asValue()}, {"t", situation.toInt()}, {"f", threshold.asValue()}, {"m", message}};
}
