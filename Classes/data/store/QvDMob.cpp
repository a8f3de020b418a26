/*
 * Passes the held character record and the new item to the shared update helper.
 */
#include "data/store/QvDMob.h"

#include "data/RecordSupport.h"

QvOMob* QvDMob::setData(const Json* item) { return records::updateSingle(mob, item); }
