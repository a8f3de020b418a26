// The commands that arrange what, and whom, a run has with it.

#include "data/master/QvMDungeon.h"
#include "data/owned/QvOEquip.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "driver/Session.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvSystem.h"

namespace driver {
namespace {

// Empties the list of pieces and refills it from the ids given, so no ids at all leave the run
// without pieces. An unknown id stops the command there, with the pieces named before it already
// in the list.
void bringPieces(Session& session, Words& words) {
    session.settleBriefly();
    QvDEquip* equipment = QvDEquip::getInstance();
    equipment->clearHavingEquip();
    while (!words.empty()) {
        const QvOEquip* piece = equipment->getEquipWithID(static_cast<int>(words.takeNumber()));
        if (!piece) throw Failure("the player has no such piece");
        equipment->addHavingEquip(piece);
    }
}

// Worn pieces are kept as serials and read back from the list that bringPieces has just filled, so
// whatever is brought is also worn and an earlier choice is gone.
void wearPieces(Session& session, Words& words) {
    bringPieces(session, words);
    std::vector<int>& worn = QvSystem::getInstance()->param.set_equip;
    worn.clear();
    QvDEquip::getInstance()->getHavingEquip([&](const QvOEquip* piece, int) { worn.push_back(piece->serial); });
}

void bringHelper(Session& session, Words& words) {
    session.settleBriefly();
    QvOHelper* helper = QvDHelper::getInstance()->getHelperWithID(static_cast<int>(words.takeNumber()));
    if (!helper) throw Failure("the player has no such helper");
    QvDHelper::getInstance()->setHavingHelper(helper, true);
}

/// The server's tables never name a met player, so the floor's record is given one here.
void meet(Session& session, Words& words) {
    if (!DungeonScene::getInstance()) throw Failure("no floor is in play");
    QvMDungeon* record = DungeonScene::getInstance()->dungeon;
    record->metPlayer = readRecord<QvMDungeonFriend>(json::parse(words.takeText()).get());

    if (!record->metPlayer) throw Failure("that is no profile");
    // The floor in play was built before the record changed, so a floor is built again from the
    // same record, which brings in the met player.
    Director::getInstance()->replaceScene(DungeonScene::createScene(record));
    session.runFrames(1);
}

const CommandTable kCommands{
    {"bring-helper", bringHelper},
    {"bring-pieces", bringPieces},
    {"meet", meet},
    {"wear-pieces", wearPieces},
};

}  // namespace
}  // namespace driver
