#include "data/owned/QvOFarm.h"

#include "data/RecordSupport.h"

RecordList<QvOFarm> QvOFarm::makeVector(const Json* array) { return readRecords<QvOFarm>(array); }

bool QvOFarm::init(const Json* item) {
    if (!item) return false;
    plotId = QvInt::JtoI(item, "x");
    seedItemId = QvInt::JtoI(item, "si");
    remainSeconds = QvInt::JtoI(item, "t");
    growSeconds = QvInt::JtoI(item, "ct");
    shownStage = kStageSown;
    return true;
}

int QvOFarm::getStatus() const {
    if (growSeconds == 0) return kStageRipe;
    const float shareLeft = static_cast<float>(remainSeconds) / static_cast<float>(growSeconds);
    // A step of its own, so that it is rounded before the subtraction on every processor.
    const float stagesLeft = 3 * shareLeft;
    return records::truncated(4.1f - stagesLeft);
}
