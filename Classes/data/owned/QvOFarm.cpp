#include "data/owned/QvOFarm.h"

#include "data/RecordSupport.h"

RecordList<QvOFarm> QvOFarm::makeVector(const Json* array) { return readRecords<QvOFarm>(array); }

bool QvOFarm::init(const Json* item) {
    if (!item) return false;
    plot = QvInt::JtoI(item, "x");
    seedId = QvInt::JtoI(item, "si");
    timeLeft = QvInt::JtoI(item, "t");
    growingTime = QvInt::JtoI(item, "ct");
    shownState = kStageSown;
    return true;
}

int QvOFarm::getStatus() const {
    if (growingTime == 0) return kStageRipe;
    const float shareLeft = static_cast<float>(timeLeft) / static_cast<float>(growingTime);
    // A step of its own, so that it is rounded before the subtraction on every processor.
    const float stagesLeft = 3 * shareLeft;
    return records::truncated(4.1f - stagesLeft);
}
