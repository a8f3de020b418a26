/*
 * Builds a menu whose two entries lead to one and the same list screen, told apart only by the
 * mode handed over with each.
 */
#include "commerce/shrine/LotteryHelperMenuLayer.h"

#include "commerce/shrine/LotteryHelperListLayer.h"
#include "commerce/shrine/LotteryMenuLayer.h"
#include "commerce/shrine/ShrineParts.h"

namespace {

constexpr HelpPage kHelp{3, "6c9ba7bb0fc5b35bc9b7318c8ff3b5b9"};

}  // namespace

void LotteryHelperMenuLayer::onEnter() {
    SideMenuScreen::onEnter();
    frames::addSheet("106/102.plist");
}

void LotteryHelperMenuLayer::onEnterAnimation(float delay) {
    using Mode = LotteryHelperListLayer::HelperListMode;
    getMainScene()->addTitle();
    addBackButtonTo<LotteryMenuLayer>();
    say(kShrineKeeper, Face::Calm, "物品中寄宿著別人的思念……\n嘻嘻，都說人要有伴嘛。");
    addEntryTo<LotteryHelperListLayer>("持有列表", 0, Mode::Owned);
    addEntryTo<LotteryHelperListLayer>("強化付喪神", 1, Mode::Strengthen);
    showFirstVisitHelp(kHelp);
    // The added delay matches 0.06 s for each entry, here two.
    MainLayers::onEnterAnimation(delay + 0.12f);
}
