#pragma once

#include <functional>

#include "data/master/QvMMultiItem.h"
#include "net/ResultCode.h"

class QvMTrade;
class QvOItem;

/// Barter and crafting, appraisal and selling.
class QvApiTrade {
public:
    using GoodsCallback = std::function<void(int code, const QvMMultiItem& goods)>;

    static void getMaster(const ResultCallback& callback);
    static void getMasterEvent(const ResultCallback& callback);
    /// The trade log.
    static void getData(const ResultCallback& callback);
    static void go(const QvMTrade* trade, const GoodsCallback& callback);
    /// Has one stored item appraised.
    static void prove(const QvOItem* item, const GoodsCallback& callback);
    /// The list has one entry for each piece sold.
    static void sellItem(const RecordList<QvOItem>& items, const ResultCallback& callback);
};
