/*
 * Describes the current floor as nested maps and lists for the error report. `makeFloorReport`
 * gets the map and the character manager from the static getters of `DungeonScene` and passes each
 * to the functions that list its contents, while the run and the bag come from their own stores.
 * It has to cope with a floor whose build stopped halfway, so missing managers are allowed for.
 * The scene itself must exist, because its dungeon is read without a check.
 */
#include "dungeon/floor/FloorReport.h"

#include "data/master/QvMDungeon.h"
#include "data/master/QvMDungeonFriend.h"
#include "data/master/QvMDungeonItem.h"
#include "data/master/QvMDungeonShop.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMMap.h"
#include "data/master/QvMMob.h"
#include "data/master/QvMQuest.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDQuest.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/actors/QvDGItem.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"

namespace {

// Takes any pointer-like value whose target has an `id`. A missing record becomes 0, so callers
// need no check of their own.
template <class Master>
int idOf(const Master& master) {
    return master ? int(master->id) : 0;
}

/// Positions go as numbers with fractions, though they hold whole cells.
ValueMap entryAt(Vec2 position, int id) { return {{"i", id}, {"px", position.x}, {"py", position.y}}; }

ValueMap describeRun(const QvMDungeon* dungeon) {
    const QvDQuest* run = QvDQuest::getInstance();
    ValueMap data;
    // The quest's keys and the dungeon's keys are left out when their source is missing, so with
    // neither the map stays empty.
    if (const QvMQuest* quest = run->getDataMaster()) {
        data["qi"] = idOf(quest);
        data["mi"] = idOf(quest->map);
    }
    if (dungeon) {
        data["mt"] = dungeon->type.toInt();
        // The level is asked for only when there is run data, and is 0 otherwise.
        data["v"] = run->getData() ? QvDQuest::getDungeonLevel() : 0;
        data["s"] = dungeon->shop ? idOf(dungeon->shop->article) : 0;
        data["f"] = dungeon->metPlayer ? dungeon->metPlayer->openId : "";
    }
    return data;
}

ValueVector describeRooms(const DungeonMap& map) {
    ValueVector rooms;
    for (const QvDGRoom* room : map.getRoom()) {
        ValueMap entry = entryAt(room->roomPosition, room->roomId);
        // `s` is the number of chips the room holds.
        entry["s"] = static_cast<int>(room->maps.size());
        rooms.emplace_back(std::move(entry));
    }
    return rooms;
}

ValueVector describeCharacters(const DungeonChar& manager) {
    ValueVector characters;
    manager.getChar([&](const QvDGChar* character) {
        ValueMap entry = entryAt(character->mapPosition, idOf(character->mob));
        entry["t"] = static_cast<int>(character->nodeType);
        entry["s"] = static_cast<int>(character->actionState);
        // The pointer comparison picks out the player's own character, and only that entry carries
        // `hp`, `hg` and `sp`.
        if (character == manager.getMe()) {
            entry["hp"] = int(character->hp);
            entry["hg"] = int(character->hg);
            entry["sp"] = int(character->sp);
        }
        characters.emplace_back(std::move(entry));
    });
    return characters;
}

ValueVector describeFloorItems(const DungeonChar& manager) {
    ValueVector items;
    for (const QvDGObject* object : manager.getObject()) {
        // The manager's objects are of several kinds, and the cast leaves out those that are not
        // items.
        const auto* item = dynamic_cast<const QvDGItem*>(object);
        if (!item) continue;
        // An item without its dungeon record is still listed with its position, under id 0.
        items.emplace_back(entryAt(item->mapPosition, item->dungeonItem ? idOf(item->dungeonItem->item) : 0));
    }
    return items;
}

ValueVector describeBag() {
    ValueVector ids;
    // There is one entry per owned item, so two of the same kind give the same id twice.
    for (const QvOItem* item : QvDItem::getInstance()->getItem()) ids.emplace_back(idOf(item->master));
    return ids;
}

}  // namespace

ValueMap makeFloorReport(int code, const std::string& message) {
    // The parts of the floor that were never built are there all the same, as empty lists.
    const DungeonMap* map = DungeonScene::getMapManager();
    // Null when the build stopped before the characters. If creating them threw, the report has
    // code 200, the rooms are listed, and both `char` and `object` are empty.
    const DungeonChar* manager = DungeonScene::getCharManager();
    ValueMap report{
        {"code", code},
        {"data", describeRun(DungeonScene::getInstance()->dungeon)},
        {"map", map ? describeRooms(*map) : ValueVector{}},
        {"char", manager ? describeCharacters(*manager) : ValueVector{}},
        {"object", manager ? describeFloorItems(*manager) : ValueVector{}},
        {"item", describeBag()},
    };
    // The key is present only when there is text, as many failures come with a code alone.
    if (!message.empty()) report["msg"] = message;
    return report;
}
