/*
 * Each setter hands its own list and array to one shared helper, so the three lists change
 * independently.
 */
#include "data/store/QvDEvent.h"

#include "data/RecordSupport.h"

void QvDEvent::setGacha(const Json* array) { records::replaceIfAny(gachaList, array); }

void QvDEvent::setTradeEvent(const Json* array) { records::replaceIfAny(tradeEventList, array); }

void QvDEvent::setQuestEvent(const Json* array) { records::replaceIfAny(questEventList, array); }
