/*
 * Holds the running quest, first from a full record and then brought up to date from the dungeon
 * save on the device. `init` must have succeeded before `update`, which compares the save with the
 * master's id. The save changes progress and the state of what was carried, but adds no equipment.
 */
#include "data/owned/QvOQuest.h"

#include <unordered_map>

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

namespace {

void applySavedMob(QvOMob& mob, const Json* saved) {
    // An unknown form keeps the present one, so the mob is never left without a master.
    if (QvMMob* form = QvDMaster::findMob(json::getInt(saved, "i"))) mob.master = form;
    mob.experience = json::getInt(saved, "e");
    mob.hp = json::getInt(saved, "h");
    mob.hunger = json::getInt(saved, "g");
    mob.spirit = json::getInt(saved, "s");
}

void applySavedEquips(const RecordList<QvOEquip>& pieces, const Json* savedPieces) {
    // Several pieces can share a serial, and each of them takes the saved values.
    std::unordered_map<int, std::vector<QvOEquip*>> piecesOfSerial;
    for (QvOEquip* piece : pieces) piecesOfSerial[piece->serial].push_back(piece);
    for (const QvOEquip* saved : readRecords<QvOEquip>(savedPieces)) {
        const auto found = piecesOfSerial.find(saved->serial);
        // Saved pieces that were not carried into the quest are passed over.
        if (found == piecesOfSerial.end()) continue;
        for (QvOEquip* piece : found->second) {
            piece->value = saved->value;
            piece->condition = saved->condition;
        }
    }
}

}  // namespace

bool QvOQuest::init(const Json* item) {
    if (!item) return false;
    status = Status{QvInt::JtoI(item, "s")};
    master = QvDMaster::findQuest(QvInt::JtoI(item, "qi"));
    // `update` dereferences the master, so a record with an unknown quest is refused.
    if (!master) return false;
    floor = QvInt::JtoI(item, "v");
    mob = readRecord<QvOMob>(json::member(item, "m"));
    itemIds = records::readNumbers(item, "i");

    const Json* carried = json::member(item, "h");
    money = json::getInt(carried, "m");
    equips = readRecords<QvOEquip>(json::member(carried, "e"));
    helperId = QvInt::JtoI(carried, "h");

    rescueRequests = QvInt::JtoI(item, "r");
    counter = QvInt::JtoI(item, "c");
    rescue = readRecord<QvORescue>(json::member(item, "rd"));
    saved = QvInt::JtoI(item, "sv");
    return true;
}

void QvOQuest::update(const Json* save) {
    // A save of another quest changes nothing at all.
    if (!save || json::getInt(save, "questID") != master->id) return;
    floor = QvInt::JtoI(save, "level");
    if (const Json* user = json::member(save, "user")) money = QvInt::JtoI(user, "m");
    if (const Json* savedMob = json::member(save, "mob"); savedMob && mob) applySavedMob(*mob, savedMob);
    // The presence test keeps the items already held when the save does not mention them.
    if (json::member(save, "item")) itemIds = records::readNumbers(save, "item");
    applySavedEquips(equips, json::member(save, "equip"));
}
