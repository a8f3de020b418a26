/*
 * Offers the bag and the storage as entries that open dialogs over this menu. The bag stays shut
 * while a rescue is awaited, whereas the storage can be opened and makes that check itself when
 * items are to be moved.
 */
#include "home/items/HomeItemMenuLayer.h"

#include "data/store/QvDQuest.h"
#include "home/HomeMenuLayer.h"
#include "home/items/HomeItemBoxLayer.h"
#include "home/items/HomeItemListLayer.h"

namespace {

constexpr HelpPage kHelp{1, "0c9a7a6329e13fece5bc3f83dfbf292a"};

}  // namespace

void HomeItemMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    say(kTeahouseKeeper, Face::Wink,
        "探索結束後回來時，就把道具存進倉庫了！\n出發探索前別忘記裝進包裹！\n各個店鋪使用的是倉庫中的道具！");
    addEntry("包裹", 0, [this] { openBag(); });
    addEntry("道具倉庫", 1, [this] { addModalLayer(make<HomeItemBoxLayer>()); });
    showFirstVisitHelp(kHelp);
    MainLayers::onEnterAnimation(delay + 0.12f);
}

void HomeItemMenuLayer::openBag() {
    if (QvDQuest::getInstance()->checkRescueWait()) {
        QvAlertLayer::show(this, "包裹", "現在正在委託救援\n因此無法查看包裹。");
        return;
    }
    addModalLayer(make<HomeItemListLayer>());
}
