#pragma once

#include "data/owned/QvOTradeLog.h"
#include "frame/TSingleton.h"

/// How often each trade has been made.
class QvDTrade : public TSingleton<QvDTrade> {
public:
    /// Replaces.
    const RecordList<QvOTradeLog>& setLog(const Json* array);
    /// Updates or adds one line.
    void updateLogData(const Json* item);
    int getLogCount(int tradeId) const;

private:
    RecordList<QvOTradeLog> log;
};
