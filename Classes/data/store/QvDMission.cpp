/*
 * Keeps the full mission list and derives from it, on each call, the one mission that stands for
 * its group. The count builds on that same selection, so it can't include a mission that is hidden
 * behind another one.
 */
#include "data/store/QvDMission.h"

#include <algorithm>
#include <map>

#include "data/RecordSupport.h"

namespace {

// Gives the lowest open order, or the highest order when all are done, whatever the sequence of
// the list. With order 1 done and 2 and 3 open, 2 wins: it displaces 3 if it comes later, and 3
// can't displace it while it is open.
bool takesPlaceOf(const QvOMission& mission, const QvOMission& shown) {
    if (mission.order < shown.order) return !mission.isDone();
    return mission.order == shown.order || shown.done != 0;
}

}  // namespace

const RecordList<QvOMission>& QvDMission::setData(const Json* array) { return records::replace(missions, array); }

RecordList<QvOMission> QvDMission::getVisibleData() const {
    std::map<int, QvOMission*> shownByGroup;
    for (QvOMission* mission : missions) {
        QvOMission*& shown = shownByGroup[mission->group];
        if (!shown || takesPlaceOf(*mission, *shown)) shown = mission;
    }
    RecordList<QvOMission> visible;
    for (const auto& [group, mission] : shownByGroup) visible.emplace_back(mission);
    records::sortByKey(visible, [](const QvOMission* mission) { return mission->done.get(); });
    return visible;
}

int QvDMission::getCount() const {
    const auto canCollect = [](const QvOMission* mission) { return !mission->isDone() && mission->checkComplete(); };
    return static_cast<int>(std::ranges::count_if(getVisibleData(), canCollect));
}
