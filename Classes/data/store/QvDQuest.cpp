/*
 * Holds the running quest and moves its progress in both directions. `updateDataStart` copies what
 * the quest record carries into the user, mob, item, equip and helper stores; `writeSaveState`
 * collects the current state of the first four again, and `saveDungeonData` puts it into the save
 * file. `loadDungeonData` changes only the quest record, so it has to follow `setData` and come
 * before `updateDataStart` for the stores to see the saved progress.
 */
#include "data/store/QvDQuest.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDUser.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"

namespace {

using Status = QvOQuest::Status;

// From the quest record to the stores.

void resumeMob(QvOMob& mob, const QvOMob* carried, bool revive) {
    // Without a carried record the mob keeps its own values, and a revival still applies to them.
    if (carried) {
        mob.master = carried->master;
        mob.experience = carried->experience;
        mob.hp = carried->hp;
        mob.hunger = carried->hunger;
        mob.spirit = carried->spirit;
    }
    // Comes after the copy, which would otherwise overwrite the full gauges with the carried ones.
    // The evolution check also needs the carried master and experience in place. Spirit is not
    // filled but added to: 40 carried and an evolution spirit of 10 give 50.
    if (revive) {
        mob.hp = QvOMob::kFull;
        mob.hunger = QvOMob::kFull;
        if (mob.checkEvolution()) mob.spirit += mob.master->evolutionSpirit;
    }
}

void resumeBag(const QvOQuest& quest) {
    QvDItem* store = QvDItem::getInstance();
    // The quest lists the whole bag, so what is in it now has to go first, or the items would be
    // there twice.
    store->clearItems();
    store->addItems(quest.itemIds, false);
}

void resumeEquips(const QvOQuest& quest) {
    QvDEquip* store = QvDEquip::getInstance();
    store->clearHavingEquip();
    // The store's own records are the ones to be worn; the quest's copies only supply value and
    // condition, matched by serial.
    const std::unordered_map<int, QvOEquip*> owned = store->getEquipBySerial();
    std::vector<const QvOEquip*> taken;
    for (const QvOEquip* carried : quest.equips) {
        const auto found = owned.find(carried->serial);
        // A carried piece that the player doesn't own is left out.
        if (found == owned.end()) continue;
        found->second->value = carried->value;
        found->second->condition = carried->condition;
        taken.push_back(found->second);
    }
    store->addHavingEquips(taken);
}

void resumeHelper(const QvOQuest& quest) {
    QvDHelper* store = QvDHelper::getInstance();
    // A helper lent by the quest goes before the player's own, whose id counts only when it is
    // above 0. If neither is found, the store's current helper stays.
    QvOHelper* helper = quest.master->lentHelper;
    if (!helper && quest.helperId > 0) helper = store->getHelperWithID(quest.helperId);
    if (helper) store->setHavingHelper(helper, false);
}

// From the stores to the save state.

ValueMap mobState(const QvOMob& mob) {
    return {{"e", mob.experience.asValue()},
            {"h", mob.hp.asValue()},
            {"g", mob.hunger.asValue()},
            {"s", mob.spirit.asValue()},
            {"i", mob.master->id.asValue()}};
}

ValueVector bagState() {
    ValueVector itemIds;
    for (const QvOItem* item : QvDItem::getInstance()->getItem()) itemIds.push_back(item->id.asValue());
    return itemIds;
}

ValueVector equipState() {
    ValueVector pieces;
    QvDEquip::getInstance()->getHavingEquip([&](const QvOEquip* piece, int) {
        pieces.emplace_back(ValueMap{{"i", piece->id.asValue()},
                                     {"x", piece->serial.asValue()},
                                     {"v", piece->value.asValue()},
                                     {"c", piece->condition.asValue()}});
    });
    return pieces;
}

void dropItemsLostAtRunEnd() {
    QvDItem::getInstance()->removeItems([](const QvOItem& item) { return item.master->isLostAtRunEnd(); });
}

}  // namespace

QvOQuest* QvDQuest::setData(const Json* item) {
    if (!hasChildren(item)) return nullptr;
    quest = readRecord<QvOQuest>(item);
    return quest;
}

QvMQuest* QvDQuest::getDataMaster() const { return quest ? quest->master.get() : nullptr; }

Status QvDQuest::getDataStatus() const {
    if (!quest) return Status::None;
    return quest->status;
}

QvORescue* QvDQuest::getRescueData() const { return quest ? quest->rescue.get() : nullptr; }

bool QvDQuest::checkRescueWait() const { return getDataStatus() == Status::WaitingForRescue; }

bool QvDQuest::checkRescueQuestNow() const { return getDataStatus() == Status::InProgress && getRescueData(); }

int QvDQuest::getDungeonLevel() {
    const QvOQuest* running = getInstance()->quest;
    return running ? running->floor.get() : 1;
}

void QvDQuest::countupDungeonLevel() {
    QvOQuest* running = getInstance()->quest;
    // Added in 64 bits, so that the sum can't overflow before it is capped. With a last floor of
    // 10, floor 9 becomes 10 and floor 10 stays.
    if (running) running->floor = std::min<std::int64_t>(std::int64_t{running->floor} + 1, running->master->lastFloor);
}

std::string QvDQuest::getAccessKay() const {
    if (!quest) return {};
    // The result depends on the quest, on the key last set and on the configured salt, so it must
    // be asked for again after any of them changes.
    return Qv::MD5(quest->master->id.asString() + ":@:" + accessKey + QvSettings::get().request.accessKeySalt);
}

void QvDQuest::updateDataStart(bool revive) {
    if (!quest) return;
    // The user and the mob are skipped while their records are not set; bag, equipment and helper
    // are resumed all the same.
    if (QvOUser* user = QvDUser::getData()) user->money = quest->money;
    if (QvOMob* mob = QvDMob::getData()) resumeMob(*mob, quest->mob, revive);
    resumeBag(*quest);
    resumeEquips(*quest);
    resumeHelper(*quest);
}

void QvDQuest::removeData() {
    // Has to come before the quest is dropped, as it depends on whether one was running. The
    // remaining steps also run without a quest, so a leftover key or save file goes too.
    if (quest) QvDHelper::getInstance()->loadHavingHelper(false);
    quest = nullptr;
    accessKey.clear();
    if (QvOMob* mob = QvDMob::getData()) mob->capHp();
    Qv::removeFile(kSaveFile);
}

void QvDQuest::writeSaveState(ValueMap& state, bool runEnds) {
    // Without a user or mob record its entry is missing from the map, whereas "item" and "equip"
    // are written even when empty.
    if (const QvOUser* user = QvDUser::getData()) state["user"] = ValueMap{{"m", user->money.asValue()}};
    if (const QvOMob* mob = QvDMob::getData()) state["mob"] = mobState(*mob);
    // Must come before `bagState`, or the lost items would still be in the written list. This
    // changes the item store itself, not only the map.
    if (runEnds) dropItemsLostAtRunEnd();
    state["item"] = bagState();
    state["equip"] = equipState();
}

void QvDQuest::saveDungeonData() {
    const QvMQuest* master = getInstance()->getDataMaster();
    // Without a running quest this writes quest id 0 and level 1.
    ValueMap save{{"questID", master ? master->id.get() : 0}, {"level", getDungeonLevel()}};
    // The run goes on after this save, so nothing is dropped from the bag.
    writeSaveState(save, false);
    Qv::saveFile(kSaveFile, Qv::encodeJSON(save));
}

void QvDQuest::loadDungeonData() {
    QvOQuest* running = getInstance()->quest;
    if (!running) return;
    const JsonDocument save = json::parse(Qv::loadFile(kSaveFile));
    // A save without any members leaves the running quest as it was.
    if (hasChildren(save.get())) running->update(save.get());
}

void QvDQuest::setClear(const Json* array) { records::replace(clears, array); }

void QvDQuest::updateClearData(const Json* item) { records::updateTally(clears, item); }

int QvDQuest::getClearCount(int questId) const { return records::countOf(clears, questId); }
