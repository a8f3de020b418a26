/*
 * Shows the rescue menu: the open requests, those of friends, the search by code and the history
 * of rescuers, with a way back to the bathhouse.
 */
#include "dungeon/rescue/RescueMenuLayer.h"

#include "dungeon/quest/Bathhouse.h"
#include "dungeon/quest/QuestMenuLayer.h"
#include "dungeon/rescue/RescueHistoryLayer.h"
#include "dungeon/rescue/RescueListLayer.h"
#include "dungeon/rescue/RescueSearchLayer.h"

namespace {

constexpr HelpPage kHelp{8, "6abd1e15ee47c0c091a9362f84bf0fdd"};

}  // namespace

void RescueMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<QuestMenuLayer>();
    say(Bathhouse::kMistress, Face::Sly, "你要去救援？\n好好幹啊。");
    addEntryTo<RescueListLayer>("救援募集列表", 0);
    // The same class as the first entry in its other mode, so it needs its own factory.
    addEntry("好友救援", 1, [this] { getMainScene()->addMainLayer(RescueListLayer::createFriendList()); });
    addEntryTo<RescueSearchLayer>("救援代碼搜索", 2);
    addEntryTo<RescueHistoryLayer>("好心村長", 3);
    showFirstVisitHelp(kHelp);
    // Four entries at 0.06 each, the pace that QuestMenuLayer uses; adjust it when entries are
    // added or removed.
    MainLayers::onEnterAnimation(delay + 0.24f);
}
