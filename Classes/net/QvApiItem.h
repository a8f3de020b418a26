#pragma once

#include "data/Record.h"
#include "net/ResultCode.h"

class QvMItem;
class QvOItem;

/// The bag, the storage and the item masters.
class QvApiItem {
public:
    using Items = RecordList<QvOItem>;

    static void getMaster(const ResultCallback& callback);
    /// The item-mix recipes and the summons.
    static void getMasterSub(const ResultCallback& callback);
    static void getMasterSummon(const ResultCallback& callback);
    static void getData(const ResultCallback& callback);
    static void moveBoxItem(const Items& intoBag, const Items& intoStorage, const ResultCallback& callback);
    /// Uses one stored item on the player's character.
    static void useBoxItem(const QvMItem* item, const ResultCallback& callback);
};
