/*
 * Keeps one tally for each trade: `setLog` fills the list, `updateLogData` changes it line by
 * line, and `getLogCount` reads it.
 */
#include "data/store/QvDTrade.h"

#include "data/RecordSupport.h"

const RecordList<QvOTradeLog>& QvDTrade::setLog(const Json* array) { return records::replace(log, array); }

void QvDTrade::updateLogData(const Json* item) { records::updateTally(log, item); }

int QvDTrade::getLogCount(int tradeId) const { return records::countOf(log, tradeId); }
