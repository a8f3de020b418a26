/*
 * Reads a friend on top of the shared profile and turns the number of rescues into a bonus.
 */
#include "data/owned/QvOFriend.h"

#include <algorithm>

#include "data/store/QvDParam.h"

bool QvOFriend::init(const Json* item) {
    if (!QvOProfile::init(item)) return false;
    status = FriendStatus{QvInt::JtoI(item, "s")};
    rescueCount = QvInt::JtoI(item, "r");
    return true;
}

int QvOFriend::getRescueBonus() const {
    if (rescueCount <= 0) return 0;
    using namespace QvParamMaster;
    // One for every two rescues, rounded down, up to the cap in the master values: 7 rescues give
    // 3 unless the cap is lower.
    return std::min(rescueCount / 2, QvDParam::getInstance()->getMasterValue(Group::Quest, Keys::MaxRescueBonus));
}
