/*
 * Loads the missions into their store and claims the reward of one, holding its record by RefPtr
 * until the answer arrives.
 */
#include "net/QvApiMission.h"

#include "data/owned/QvOMission.h"
#include "data/store/QvDMission.h"
#include "data/store/QvDPresent.h"
#include "net/Endpoint.h"

void QvApiMission::getData(const ResultCallback& callback) {
    api::call("mission/get", {}, api::applying({api::into<&QvDMission::setData>("ms")}, callback));
}

void QvApiMission::check(QvOMission* mission, const ResultCallback& callback) {
    const auto markDone = [claimed = RefPtr(mission)] {
        claimed->done = 1;
        // The reward lands in the present box, so the box's update time is set to kStale and it no
        // longer counts as freshly loaded.
        QvDPresent::getInstance()->setUpdateTime(QvDPresent::kStale);
    };
    api::call("mission/check", {{"id", mission->id.get()}}, api::applying({}, markDone, callback));
}
