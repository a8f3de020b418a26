/*
 * Adds the player's private balances to the public profile, merging partial answers in the same
 * way.
 */
#include "data/owned/QvOUser.h"

#include <algorithm>

#include "data/RecordSupport.h"

bool QvOUser::init(const Json* item) {
    if (!QvOProfile::init(item)) return false;
    records::readIfPresent(points, item, "p");
    records::readIfPresent(freePoints, item, "pf");
    records::readIfPresent(money, item, "m");
    records::readIfPresent(bank, item, "b");
    records::readIfPresent(friendSouls, item, "fp");
    records::readIfPresent(newGreetings, item, "gc");
    records::readIfPresent(resetRequest, item, "er");
    return true;
}

// Summed in 64 bits, so the cap applies before anything can overflow.
void QvOUser::addMoney(int amount) { money = std::min<std::int64_t>(std::int64_t{amount} + money, kMaxMoney); }

int QvOUser::getPoint() const { return records::saturated(std::int64_t{points} + freePoints); }

bool QvOUser::checkPoint(int amount, bool paidOnly) const {
    // With both balances at 0, even an amount of 0 is refused.
    if (points <= 0 && freePoints <= 0) return false;
    // With 30 points and 80 free ones, 100 passes, but not when `paidOnly` is set.
    return (paidOnly ? points.get() : getPoint()) >= amount;
}
