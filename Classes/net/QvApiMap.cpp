/*
 * Sends the dungeon calls and turns their answers into floors. The single-floor call builds its
 * record through readFloor and hands it straight to the callback, while getMaster and getAll fill
 * shared stores and pass on just a code. The error call sends the caller's report together with
 * the access key of the current run.
 */
#include "net/QvApiMap.h"

#include "data/master/QvMDungeon.h"
#include "data/master/QvMDungeonEnemy.h"
#include "data/master/QvMDungeonFriend.h"
#include "data/master/QvMDungeonItem.h"
#include "data/master/QvMDungeonShop.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "dungeon/floor/WqDungeonManager.h"
#include "net/Endpoint.h"

namespace {

/// Null when the answer holds none.
QvMDungeon* readFloor(const api::Answer& answer) {
    QvMDungeon* floor = readRecord<QvMDungeon>(answer["m"]);
    if (!floor) return nullptr;
    // Enemies and items hang on the floor record, so an answer without one ends above before they
    // are read.
    for (const auto& enemy : readRecords<QvMDungeonEnemy>(answer["e"])) floor->addEnemy(enemy);
    for (const auto& item : readRecords<QvMDungeonItem>(answer["i"])) floor->addItem(item);
    floor->shop = readRecord<QvMDungeonShop>(answer["s"]);
    floor->metPlayer = readRecord<QvMDungeonFriend>(answer["f"]);
    return floor;
}

}  // namespace

void QvApiMap::getMaster(const ResultCallback& callback) {
    api::call("map/master", {}, api::applying({api::into<&QvDMaster::setMap>("m")}, callback));
}

void QvApiMap::get(const FloorCallback& callback) {
    api::call("map/get", {}, [callback](const api::Answer& answer) {
        QvMDungeon* floor = readFloor(answer);
        // An answer that holds "m" but yields no floor becomes ServerError, so a callback does not
        // get a success code with an unreadable floor. Without "m" the answer's own code goes
        // through, with a null floor.
        callback(answer["m"] && !floor ? ResultCode::ServerError : answer.code, floor);
    });
}

void QvApiMap::getAll(const ResultCallback& callback) {
    api::call("map/get_all", {}, [callback](const api::Answer& answer) {
        answer.apply({api::into<&WqDungeonManager::setDungeon>("m"), api::into<&WqDungeonManager::setDungeonEnemy>("e"),
                      api::into<&WqDungeonManager::setDungeonItem>("i")});
        // The shop setter takes the whole document rather than the "s" value, so the presence of
        // "s" has to be tested here first.
        if (answer["s"]) WqDungeonManager::getInstance()->setDungeonShop(answer.root());
        callback(answer.code);
    });
}

void QvApiMap::error(const ValueMap& report, const ResultCallback& callback) {
    const ValueMap params = {{"ac_key", QvDQuest::getInstance()->getAccessKay()}, {"error", report}};
    api::call("map/error", params, api::applying({}, callback));
}
