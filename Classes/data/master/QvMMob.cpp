/*
 * Reads a mob and computes its experience, level and fighting values from its base values.
 * Experience follows a curve whose steepness depends on the mob's growth, while HP, attack and
 * defence rise in a straight line with the level. An evolution is looked up by id in the master
 * data.
 */
#include "data/master/QvMMob.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "frame/QvFormat.h"

namespace {

// A growth of 50 gives 5 + 2.77 = 7.77. The cast comes before the division, so a growth of 55
// keeps its half.
float curveSteepness(int growth) { return static_cast<float>(growth) / 10 + 2.77f; }

/// A share of the base value to start with, and a smaller share for every level.
int grown(int base, int level, float startDivisor, float levelDivisor) {
    // For HP, base 100 at level 10 gives 100 / 10 + 10 * 100 / 50 = 30. The fraction is dropped
    // only after both shares are added.
    const auto value = static_cast<float>(base);
    return records::truncated(value / startDivisor + static_cast<float>(level) * value / levelDivisor);
}

}  // namespace

bool QvMMob::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    name = records::readText(item, "n");
    model = QvInt::JtoI(item, "m");
    type = QvInt::JtoI(item, "t");
    nodeValue = QvInt::JtoI(item, "s");
    growth = QvInt::JtoI(item, "e");
    baseHp = QvInt::JtoI(item, "h");
    baseAttack = QvInt::JtoI(item, "a");
    baseDefence = QvInt::JtoI(item, "d");
    equipSlots = QvInt::JtoI(item, "q");
    options = QvOOption::makeVector(QvMOption::OptionType::Attack, item);
    evolutionId = QvInt::JtoI(item, "ei");
    evolutionLevel = QvInt::JtoI(item, "ev");
    evolutionSpirit = QvInt::JtoI(item, "es");
    hitSound = QvInt::JtoI(json::member(item, "eo"), "ds");
    return true;
}

int QvMMob::getExp(int level, int growth) { return records::experienceAtLevel(level, curveSteepness(growth)); }

// getExp has no level cap, so this also gives a width at kMaxLevel.
int QvMMob::getExpWithNextLevel(int level) const { return getExp(level + 1) - getExp(level); }

// Experience beyond the curve's level 200 no longer raises the level.
int QvMMob::getLevel(int experience, int growth) {
    return std::min(kMaxLevel, records::levelAtExperience(experience, curveSteepness(growth)));
}

int QvMMob::getHp(int level) const { return std::min(kMaxHp, grown(baseHp, level, 10, 50)); }

// Unlike HP, attack and defence have no upper bound here.
int QvMMob::getAtk(int level) const { return grown(baseAttack, level, 7, 250); }

int QvMMob::getDef(int level) const { return grown(baseDefence, level, 9, 235); }

// Needs both a target and a spirit; reaching evolutionLevel exactly is enough.
bool QvMMob::checkEvolution(int level) const {
    return evolutionId != 0 && evolutionSpirit != 0 && level >= evolutionLevel;
}

QvMMob* QvMMob::getEvolution(int level) const {
    return checkEvolution(level) ? QvDMaster::findMob(evolutionId) : nullptr;
}

// Pictures go by model, not id, so several mobs can share one set.
std::string QvMMob::getFileName() const { return model.asString(); }

std::string QvMMob::getPathImage(const std::string& fileName) { return Qv::format("%s/%s", "001", fileName); }
