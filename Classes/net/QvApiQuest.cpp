/*
 * Carries a dungeon run between the device and the server: its start, its floor changes, its end
 * and its resumption. Reports of the run send the save state that QvDQuest writes, reached through
 * _makeUpdateData. The next, result and escape calls add the access key to it, and next and
 * continue2 take a key from their answers. The result, escape and failure calls also drop the
 * items that do not outlast a run.
 */
#include "net/QvApiQuest.h"

#include <utility>

#include "data/master/QvMDungeon.h"
#include "data/master/QvMMob.h"
#include "data/master/QvMQuest.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOHelper.h"
#include "data/owned/QvOMob.h"
#include "data/owned/QvOQuest.h"
#include "data/owned/QvOUser.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "net/RunExchange.h"

namespace {

constexpr int kHpAfterDefeat = 1;

void storeFloor(const Json* floor) {
    QvOQuest* run = QvDQuest::getInstance()->getData();
    // A value below 1 or a missing run leaves the floor as it is.
    if (run && floor->intValue >= 1) run->floor = floor->intValue;
}

void raiseLevelLimit(const Json* limit) {
    QvOMob* mob = QvDMob::getData();
    // The limit can rise here but not fall: with 30 stored, an answer of 40 sets 40, while 20
    // changes nothing.
    if (mob && limit->intValue > mob->levelLimit) mob->levelLimit = limit->intValue;
}

constexpr api::Key kHelper = api::into<&QvDHelper::updateData>("h");
constexpr api::Key kEquipment = api::into<&QvDEquip::updateAll>("e");
constexpr api::Key kFloor = {"qv", storeFloor};
constexpr api::Key kLevelLimit = {"ml", raiseLevelLimit};

// With dropLost this changes the bag as well as building the map, so pass true just when the run
// is being reported as over.
ValueMap saveState(bool dropLost) {
    ValueMap params;
    QvApiQuest::_makeUpdateData(params, dropLost);
    return params;
}

ValueMap saveStateWithKey(bool dropLost) {
    ValueMap params = saveState(dropLost);
    params["ac_key"] = QvDQuest::getInstance()->getAccessKay();
    return params;
}

// Takes what a defeat costs, once a run. The exchange sets the mark and returns its old value, so
// the first call goes on and later ones for the same run return at once. Without a run there is no
// mark to test, and the losses are taken.
void takeDefeatLosses() {
    // The report is sent again after a network failure, and must not halve the equipment's condition again.
    if (QvOQuest* run = QvDQuest::getInstance()->getData(); run && std::exchange(run->lossesTaken, true)) return;

    if (QvOUser* user = QvDUser::getData()) user->money = 0;
    if (QvOMob* mob = QvDMob::getData()) {
        // The character falls back to its base form if the master table has it, and otherwise
        // keeps its present form.
        if (QvMMob* baseForm = QvDMaster::findMob(mob->baseMobId)) mob->master = baseForm;
        mob->hp = kHpAfterDefeat;
    }
    // A rescue of another player stops here: money, form and hit points have changed, but the bag
    // and the equipment are spared.
    if (QvDQuest::getInstance()->getRescueData()) return;
    QvDItem::getInstance()->clearItems();
    QvDEquip::getInstance()->getHavingEquip([](QvOEquip* piece, int) { piece->failurePenalty(); });
}

}  // namespace

void QvApiQuest::getMaster(const ResultCallback& callback) {
    api::call("quest/master", {}, api::applying({api::into<&QvDMaster::setQuest>("q")}, callback));
}

void QvApiQuest::getEvent(const ResultCallback& callback) {
    api::call("quest/event", {}, [callback](const api::Answer& answer) {
        // The old events go only when the answer could be read, so a network failure leaves them
        // in place. This has to come before apply, or the new events would be cleared too.
        if (answer.isReadable()) QvDEvent::getInstance()->clearQuestEvent();
        answer.apply({api::into<&QvDEvent::setQuestEvent>("q")});
        callback(answer.code);
    });
}

void QvApiQuest::getData(const ResultCallback& callback) {
    api::call("quest/get", {}, api::applying({api::kResumedRun, api::into<&QvDQuest::setClear>("qc")}, callback));
}

void QvApiQuest::start(const QvMQuest* quest, const ResultCallback& callback) {
    api::depart("quest/start", {{"quest", quest->id.get()}}, quest, {api::kParams, api::kStorage}, callback);
}

void QvApiQuest::next(const QvMDungeon* /*dungeon*/, const ResultCallback& callback, int save) {
    // The run goes on after this call, so nothing is dropped from the bag.
    ValueMap params = saveStateWithKey(false);
    // A save of 0 is left out of the request; 1 or more is sent as given.
    if (save >= 1) params["save"] = save;
    api::call("quest/next", params, [callback](const api::Answer& answer) {
        answer.apply({kFloor});
        // The key must be in place before the callback runs, as the callback may start the next
        // report and that sends the stored key.
        api::storeAccessKey(answer);
        callback(answer.code);
    });
}

void QvApiQuest::result(const QvMDungeon* /*dungeon*/, const ResultCallback& callback) {
    constexpr api::Key kClear = api::into<&QvDQuest::updateClearData>("qc");
    api::call("quest/result", saveStateWithKey(true),
              api::applying({api::kUser, api::kRun, kClear, kHelper, api::kParams, kLevelLimit}, callback));
}

void QvApiQuest::escape(const QvMDungeon* /*dungeon*/, const ResultCallback& callback) {
    api::call("quest/escape", saveStateWithKey(true), api::applying({}, callback));
}

void QvApiQuest::failure(const ResultCallback& callback) {
    // The losses come before the state is built, so the report describes the run after the defeat.
    // In the other order it would still show the state before it.
    takeDefeatLosses();
    api::call("quest/failure", saveState(true),
              api::applying({api::kUser, api::kMob, api::kBag, kEquipment, kHelper}, callback));
}

void QvApiQuest::continue2(const ResultCallback& callback) {
    api::call("quest/continue2", {}, [callback](const api::Answer& plain) {
        const api::Answer answer = plain.alsoOn(ResultCode::EventEnded);
        answer.apply({api::kUser, api::kResumedRun});
        // The key is read from the widened answer like the run itself, so a run resumed on
        // EventEnded gets its key too.
        api::storeAccessKey(answer);
        callback(answer.code);
    });
}

void QvApiQuest::rescue(const ResultCallback& callback, int reboot) {
    ValueMap params = saveState(false);
    params["level"] = QvDQuest::getDungeonLevel();
    // As with save, a reboot of 0 is left out of the request.
    if (reboot >= 1) params["reboot"] = reboot;
    api::call("quest/rescue", params, api::applying({api::kUser, api::kRun}, callback));
}

void QvApiQuest::restore(const ResultCallback& callback) {
    api::call("quest/restore", {}, api::applying({api::kUser, api::kMob, api::kBag}, callback));
}

void QvApiQuest::_makeHavingData(const QvMQuest* quest, ValueMap& having) {
    // The whole save state is built just to take its "equip" part, so the pieces have the same
    // form here as in the reports. The value is copied because the map is a temporary. With
    // dropLost false the bag stays as it is, and an empty list leaves "e" out.
    if (const Value pieces = saveState(false)["equip"]; !pieces.asVector().empty()) having["e"] = pieces;

    QvDHelper* helpers = QvDHelper::getInstance();
    // A helper that the quest lends replaces the player's own choice and is not written under "h".
    // The player's own helper is named by its master id, and is left out if it has no master
    // record.
    if (quest && quest->lentHelper) {
        helpers->setHavingHelper(quest->lentHelper, false);
    } else if (const QvOHelper* helper = helpers->getHavingHelper(); helper && helper->master) {
        having["h"] = helper->master->id.get();
        helper->master->setTalkWithFile();
    }
}

void QvApiQuest::_makeUpdateData(ValueMap& params, bool dropLost) { QvDQuest::writeSaveState(params, dropLost); }
