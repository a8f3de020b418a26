/*
 * Reads an owned helper and derives its level, options and spoken lines from its master. The level
 * is worked out from the experience on each call and the options follow from it, so neither needs
 * updating when experience is gained. Speaking takes two steps: a roll decides whether anything is
 * said, then one of the fitting lines is drawn at random.
 */
#include "data/owned/QvOHelper.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"

namespace {

using Situation = QvMHelperTalk::HelperTalkType;

constexpr int kHighestRoll = 1000;
/// Lines for a much more distant friendship are no longer spoken.
constexpr int kThresholdSpan = 40;

// Chances are held against a roll of up to 1000 and mostly grow with intimacy: at 100, walking
// gives 100 / 20 + 4 = 9 and hunger 100 / 2 + 300 = 350.
int usualChance(Situation situation, int intimacy) {
    switch (situation) {
        case Situation::Walking: return intimacy / 20 + 4;
        case Situation::PickingUp: return intimacy / 3 + 200;
        case Situation::InDanger: return intimacy / 3 + 50;
        case Situation::Hungry: return intimacy / 2 + 300;
        default: return 900;
    }
}

// The pointers lead into the master's own list, so they must not outlive it or be kept while it
// changes.
std::vector<const QvMHelperTalk*> fittingLines(const QvMHelper& master, Situation situation, int intimacy) {
    std::vector<const QvMHelperTalk*> lines;
    int highest = 0;
    for (const QvMHelperTalk& line : master.talks) {
        if (line.situation != situation || line.threshold > intimacy) continue;
        highest = std::max(highest, line.threshold.get());
        if (line.threshold >= highest - kThresholdSpan) lines.push_back(&line);
    }
    return lines;
}

}  // namespace

bool QvOHelper::init(const Json* item) {
    if (!item) return false;
    master = QvDMaster::findHelper(QvInt::JtoI(item, "i"));
    // Refusing an unknown helper here is what lets the level and option methods use the master
    // without a check.
    if (!master) return false;
    experience = QvInt::JtoI(item, "e");
    intimacy = QvInt::JtoI(item, "f");
    counter = QvInt::JtoI(item, "c");
    return true;
}

int QvOHelper::getLevel() const { return master->getLevel(experience); }

float QvOHelper::getExpPercent() const {
    const int level = getLevel();
    // Measures the experience between the start of the current level and the start of the next.
    return records::progressPercent(experience, master->getExp(level), master->getExp(level + 1));
}

std::vector<QvOOption> QvOHelper::getOption() const {
    const int level = getLevel();
    std::vector<QvOOption> reached;
    for (const QvMHelperOption& option : master->options) {
        if (option.level <= level) reached.push_back(option);
    }
    return reached;
}

std::string QvOHelper::getTalk(Situation situation, int chance) const {
    if (!master || master->talks.empty()) return {};
    // Zero asks for the situation's usual chance, so it cannot be used to keep the helper silent.
    if (chance == 0) chance = usualChance(situation, intimacy);
    // A chance of 900 speaks on rolls 0 to 899; an empty text means that nothing is said.
    if (rng::between(0, kHighestRoll) >= chance) return {};

    const auto lines = fittingLines(*master, situation, intimacy);
    if (lines.empty()) return {};
    return lines[rng::between(0, static_cast<int>(lines.size()) - 1)]->message;
}
