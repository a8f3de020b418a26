/*
 * Opens the shop's entry menu and leads to the market, the exchange, the appraisal and the sale.
 * loadResource and releseResource are a pair: the sounds and the sheet taken in one are given back
 * in the other, so a resource added to one belongs in both.
 */
#include "commerce/exchange/TradeMenuLayer.h"

#include "commerce/exchange/Pedlar.h"
#include "commerce/exchange/TradeItemMenuLayer.h"
#include "commerce/exchange/TradeItemSellLayer.h"
#include "commerce/exchange/TradeProveLayer.h"
#include "commerce/market/MarketMenuLayer.h"
#include "data/store/QvDQuest.h"

namespace {

constexpr char kSheet[] = "105/100.plist";
constexpr HelpPage kHelp{4, "c42e1440b39b0bbc688ec5a72d513638"};
constexpr int kAppraisalQuest = 3;
constexpr int kMarketQuest = 6;

void lockUntilCleared(QvMenuChild* entry, int quest) {
    // A clear count of 0 leaves the entry in the menu but disabled; 1 or more enables it. The
    // count is read when the menu is built.
    entry->setEnable(QvDQuest::getInstance()->getClearCount(quest) > 0, true);
}

}  // namespace

void TradeMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addMainMenu();
    addTalkButton(MainScene::Layers::Exchange);
    say(kPedlar, Face::Calm, "歡迎光臨，村長。\n今天有什麼需求？");
    lockUntilCleared(addEntryTo<MarketMenuLayer>("市場", 0), kMarketQuest);
    addEntryTo<TradeItemMenuLayer>("道具交換", 1);
    lockUntilCleared(addEntryTo<TradeProveLayer>("鑒定道具", 2), kAppraisalQuest);
    addEntryTo<TradeItemSellLayer>("賣出道具", 3);
    showFirstVisitHelp(kHelp);
    MainLayers::onEnterAnimation(delay + 0.24f);
}

void TradeMenuLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Market, MarketSound::Open); }

void TradeMenuLayer::loadResource() {
    QvAudio::getInstance()->loadWithFileNo(SoundGroup::Market);
    frames::addSheet(kSheet);
}

void TradeMenuLayer::releseResource() {
    QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Market);
    frames::removeSheet(kSheet);
}
