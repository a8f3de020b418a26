#include "data/owned/QvOMob.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

bool QvOMob::init(const Json* item) {
    // The player's record is read again in place, and must never be left without a form.
    QvMMob* form = item ? QvDMaster::findMob(QvInt::JtoI(item, "i")) : nullptr;
    if (!form) return false;
    master = form;
    baseMobId = QvInt::JtoI(item, "b");
    name = records::readText(item, "n", records::kLongestMobName);
    experience = QvInt::JtoI(item, "e");
    hp = QvInt::JtoI(item, "h");
    hunger = QvInt::JtoI(item, "g");
    spirit = QvInt::JtoI(item, "s");
    // Without it the limit stays as it was: `kFirstLevelLimit` for a new record.
    records::readIfPresent(levelLimit, item, "ml");
    capHp();
    return true;
}

int QvOMob::getLevel() const { return std::min(master->getLevel(experience), levelLimit.get()); }

int QvOMob::getMaxHp() const { return master->getHp(getLevel()); }

float QvOMob::getExpPercent() const {
    const int level = getLevel();
    return records::progressPercent(experience, master->getExp(level), master->getExp(level + 1));
}

bool QvOMob::checkEvolution() const { return master->checkEvolution(getLevel()); }

void QvOMob::capHp() { hp = std::min(hp.get(), getMaxHp()); }

void QvOMob::resetDungeon() {
    hunger = kFull;
    spirit = 0;
}
