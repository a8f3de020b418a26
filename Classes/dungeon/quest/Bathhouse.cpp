#include "dungeon/quest/Bathhouse.h"

#include "data/store/QvDQuest.h"
#include "dungeon/quest/QuestMenuLayer.h"
#include "dungeon/rescue/RescueSearchLayer.h"

bool Bathhouse::isRescueOpen() {
    constexpr int kOpeningQuestId = 9;
    return QvDQuest::getInstance()->getClearCount(kOpeningQuestId) > 0;
}

MainLayers* Bathhouse::createEntryScreen() {
    std::string& linkCode = QvSystem::getInstance()->receiveRescueCode;
    // A second run would take the place of the one that waits for rescue.
    if (QvDQuest::getInstance()->checkRescueWait()) linkCode.clear();
    if (!linkCode.empty() && isRescueOpen()) return RescueSearchLayer::create();
    return QuestMenuLayer::create();
}
