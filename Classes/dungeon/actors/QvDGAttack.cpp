/*
 * Works out which cells an attack covers and builds the attack of a summon. createAttack starts
 * from create, then takes the power from the summoner and the cells from getHitPos, which chooses
 * between the whole room and an area around the summoner.
 */
#include "dungeon/actors/QvDGAttack.h"

#include <algorithm>

#include "data/master/QvMSummon.h"
#include "dungeon/actors/QvDGChar.h"
#include "dungeon/floor/QvDGMap.h"
#include "dungeon/floor/QvDGRoom.h"

// The attacker is read at once for its node type, so it must not be null.
QvDGAttack* QvDGAttack::create(QvDGChar* attacker) {
    QvDGAttack* attack = make<QvDGAttack>();
    attack->attacker = attacker;
    attack->fromEnemy = attacker->nodeType == NodeType::Enemy;
    return attack;
}

std::vector<Vec2> QvDGAttack::getRoomCells(const QvDGRoom* room) {
    std::vector<Vec2> cells;
    if (!room) return cells;
    for (const QvDGMap* chip : room->maps) {
        // A decoration shares its cell with a floor chip, and a cell is hit only once.
        if (std::ranges::count(cells, chip->mapPosition) == 0) cells.push_back(chip->mapPosition);
    }
    return cells;
}

// A whole-room summon covers nothing when the summoner is in no room, because getRoomCells answers
// null with an empty list.
std::vector<Vec2> QvMSummon::getHitPos(QvDGChar* summoner) const {
    if (!summoner) return {};
    return areaType == kWholeRoom ? QvDGAttack::getRoomCells(summoner->room) : getAreaCells(summoner->mapPosition);
}

QvDGAttack* QvMSummon::createAttack(QvDGChar* summoner) const {
    QvDGAttack* attack = QvDGAttack::create(summoner);
    attack->power = summoner->getSummonAttack(this);
    attack->cells = getHitPos(summoner);
    attack->hitRate = hitRate;
    attack->options = attackOptions;
    return attack;
}
