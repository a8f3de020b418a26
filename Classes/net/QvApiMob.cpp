/*
 * Loads the player's character and the mob table.
 */
#include "net/QvApiMob.h"

#include "data/store/QvDMaster.h"
#include "net/Endpoint.h"

void QvApiMob::getData(const ResultCallback& callback) {
    api::call("mob/get", {}, api::applying({api::kMob}, callback));
}

void QvApiMob::getMaster(const ResultCallback& callback) {
    // Passed as a follow-up step, so the check works on the table that setMob has just stored and
    // not on the old one.
    const auto checkPictures = [] { QvDMaster::getInstance()->checkResouceMob(); };
    api::call("mob/master", {}, api::applying({api::into<&QvDMaster::setMob>("m")}, checkPictures, callback));
}
