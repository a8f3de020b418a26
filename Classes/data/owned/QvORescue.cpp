/*
 * Extends a profile with the quest, floor and mob of a rescue, and works out what the rescue is
 * worth. The reward grows with depth, and the MVP's share is a percentage of it taken from the
 * master parameters. The detail view is the quest's own, with some of its labels rewritten for the
 * rescue.
 */
#include "data/owned/QvORescue.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "frame/QvFormat.h"

namespace {

/// What the rescue would earn or, once it has succeeded, what it did.
std::string rewardText(const QvORescue& rescue) {
    // `init` does not fill the earned points, so a request shows the forecast until they are set
    // from elsewhere.
    if (rescue.pointsEarned <= 0) {
        return Qv::format("%s %d %s\n(MVP %d %s)", "友情魂", rescue.getRewardPoint(), "魂", rescue.getRewardPointMVP(),
                          "魂");
    }
    std::string text = Qv::format("%s %d %s", "友情魂", rescue.pointsEarned, "魂");
    if (rescue.bonusEarned > 0) text += Qv::format("\n%s +%d %s", "友情獎勵", rescue.bonusEarned, "魂");
    return text;
}

}  // namespace

RecordList<QvORescue> QvORescue::makeVector(const Json* array) { return readRecords<QvORescue>(array); }

bool QvORescue::init(const Json* item) {
    // The profile shares the same JSON object and is read first; its refusal of a null item covers
    // the reads below.
    if (!QvOProfile::init(item)) return false;
    rescueCode = records::readText(item, "rc");
    quest = QvDMaster::findQuest(QvInt::JtoI(item, "qi"));
    floor = QvInt::JtoI(item, "v");
    mob = QvDMaster::findMob(QvInt::JtoI(item, "mi"));
    mobName = records::readText(item, "mn", records::kLongestMobName);
    challengers = QvInt::JtoI(item, "jc");
    age = QvInt::JtoI(item, "rt");
    return true;
}

int QvORescue::getRewardPoint() const {
    // A floor above the quest's start would give no sum, so it earns nothing.
    if (!quest || floor < quest->firstFloor) return 0;
    const std::int64_t first = quest->firstFloor;
    // Sum of an arithmetic series: from floor 3 to 5 it is (3 + 5) * 3 / 2 = 12, which is 3 + 4 +
    // 5. The product is always even, so the halving loses nothing, and 64 bits keep it from
    // overflowing before that.
    return static_cast<int>((first + floor) * (floor - first + 1) / 2);
}

int QvORescue::getRewardPointMVP() const {
    using namespace QvParamMaster;
    const int percent = QvDParam::getInstance()->getMasterValue(Group::Quest, Keys::MvpRewardPercent);
    // The cast comes before the division, so 150 percent becomes 1.5 and not 1; 12 points then
    // give 18.
    return records::truncated(static_cast<float>(percent) / 100 * static_cast<float>(getRewardPoint()));
}

Sprite* QvORescue::createDetailView() const {
    if (!quest) return nullptr;
    Sprite* view = quest->createDetailView();
    const std::pair<int, std::string> texts[] = {
        {QvMQuest::kTagName, "！救出任務 ！"},
        {QvMQuest::kTagLastFloor, Qv::format("%d%s", floor, "層")},
        {QvMQuest::kTagDescription, Qv::format("救出%s ！", name)},
        {QvMQuest::kTagReward, rewardText(*this)},
        {QvMQuest::kTagRewardTitle, "達成報酬"},
    };
    for (const auto& [tag, text] : texts) {
        // A label that the quest's view does not have is skipped.
        if (auto* label = view->getChildByTag<Label>(tag)) label->setText(text);
    }
    return view;
}
