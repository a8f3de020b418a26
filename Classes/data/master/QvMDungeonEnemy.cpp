/*
 * Reads an enemy entry: its place in a group, its mob, weight and drops, then the rarer settings
 * from the nested "o" member.
 */
#include "data/master/QvMDungeonEnemy.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

bool QvMDungeonEnemy::init(const Json* item) {
    if (!item) return false;
    group = QvInt::JtoI(item, "gi");
    number = QvInt::JtoI(item, "n");
    // The lookup happens once, here, so the mob must already be in the master store; otherwise
    // this stays null and the floor's draws skip the entry.
    mob = QvDMaster::findMob(QvInt::JtoI(item, "i"));
    experience = QvInt::JtoI(item, "e");
    weight = QvInt::JtoI(item, "p");
    mode = Mode{QvInt::JtoI(item, "m")};
    extraAttacks = readValues<DungeonProd>(json::member(item, "a"));
    drops = readValues<DungeonProd>(json::member(item, "d"));

    const Json* extras = json::member(item, "o");
    options = QvOOption::makeVector(QvMOption::OptionType::Attack, extras);
    // This "p" is a position inside "o", unlike the weight "p" above.
    fixedPosition = records::readPosition(extras, "p");
    deathActions = readValues<DungeonAction>(json::member(extras, "da"));
    switchActions = readValues<DungeonAction>(json::member(extras, "sw"));
    escapeTurns = QvInt::JtoI(extras, "t");
    switchMessage = records::readText(extras, "sm");
    damageMessage = records::readText(extras, "am");
    deathMessage = records::readText(extras, "dm");
    return true;
}
