#pragma once

#include "data/master/QvMGacha.h"
#include "data/master/QvMQuestEvent.h"
#include "data/master/QvMTradeEvent.h"
#include "frame/TSingleton.h"

/// What is on offer for a limited time.
class QvDEvent : public TSingleton<QvDEvent> {
public:
    /// These replace if any.
    void setGacha(const Json* array);
    void setTradeEvent(const Json* array);
    void setQuestEvent(const Json* array);
    void clearQuestEvent() { questEventList.clear(); }

    RecordList<QvMGacha> gachaList;
    RecordList<QvMTradeEvent> tradeEventList;
    RecordList<QvMQuestEvent> questEventList;
};
