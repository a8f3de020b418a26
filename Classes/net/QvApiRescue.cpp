/*
 * Serves both sides of a rescue. A rescuer finds a request through one of three calls that share
 * an endpoint and differ in their filter, departs into that request's quest, and reports success
 * with the access key, level and rescue data held by QvDQuest. The rescued player asks with check
 * whether help has come, and takes up the run again with comeback.
 */
#include "net/QvApiRescue.h"

#include "data/master/QvMDungeon.h"
#include "data/owned/QvOFriend.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDQuest.h"
#include "net/RunExchange.h"

namespace {

/// The "friend" filter of the request list.
constexpr int kFriendsOnly = static_cast<int>(QvOFriend::FriendStatus::Friend);

// Shared by getData, getDataFriend and history, whose answers all hold their list under "r".
api::Handler listing(const QvApiRescue::ListCallback& callback) {
    return [callback](const api::Answer& answer) { callback(answer.code, QvORescue::makeVector(answer["r"])); };
}

}  // namespace

void QvApiRescue::getData(const ListCallback& callback) { api::call("rescue/get", {}, listing(callback)); }

void QvApiRescue::getDataFriend(const ListCallback& callback) {
    api::call("rescue/get", {{"friend", kFriendsOnly}}, listing(callback));
}

void QvApiRescue::getDataWithCode(const std::string& rescueCode, const SearchCallback& callback) {
    // A search by code reads a single record from "r" instead of a list, so it cannot use the
    // listing handler.
    api::call("rescue/get", {{"code", rescueCode}},
              [callback](const api::Answer& answer) { callback(answer.code, readRecord<QvORescue>(answer["r"])); });
}

void QvApiRescue::start(const QvORescue* rescue, const ResultCallback& callback) {
    api::depart("rescue/start", {{"code", rescue->rescueCode}}, rescue->quest, {}, callback);
}

void QvApiRescue::success(const QvMDungeon* /*dungeon*/, const ResultCallback& callback) {
    const ValueMap params = {{"ac_key", QvDQuest::getInstance()->getAccessKay()},
                             {"level", QvDQuest::getDungeonLevel()}};
    api::call("rescue/success", params, [callback](const api::Answer& answer) {
        answer.apply({api::kUser});
        // The request is looked up when the answer arrives, not when the call goes out, so the
        // null test covers rescue data that is gone by then. The points are written just for an
        // accepted answer; a failed report leaves the earlier values.
        if (QvORescue* request = QvDQuest::getInstance()->getRescueData(); request && answer.accepted()) {
            request->pointsEarned = answer.number("fp");
            request->bonusEarned = answer.number("fb");
        }
        answer.apply({api::kParams});
        callback(answer.code);
    });
}

void QvApiRescue::check(const CheckCallback& callback) {
    api::call("rescue/check", {}, [callback](const api::Answer& answer) {
        // The rescue code is read for RescuePending too, while the callback still gets the
        // answer's own code and can tell waiting from rescued.
        callback(answer.code, answer.alsoOn(ResultCode::RescuePending).text("rc"));
    });
}

void QvApiRescue::comeback(const ResultCallback& callback) {
    api::call("rescue/comeback", {}, [callback](const api::Answer& answer) {
        answer.apply({api::kResumedRun});
        // As in continue2, the run is applied first, then its key is stored, and the callback
        // comes last, so a report started from the callback sends the new key.
        api::storeAccessKey(answer);
        callback(answer.code);
    });
}

void QvApiRescue::history(const ListCallback& callback) { api::call("rescue/history", {}, listing(callback)); }
