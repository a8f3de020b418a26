/*
 * Sets up the market's entry screen, with a greeting, a way back to the trade menu and side
 * entries to buying, listing, managing listings and the buyers' list.
 */
#include "commerce/market/MarketMenuLayer.h"

#include "commerce/exchange/TradeMenuLayer.h"
#include "commerce/market/MarketBuyMenuLayer.h"
#include "commerce/market/MarketHistoryLayer.h"
#include "commerce/market/MarketMylistLayer.h"
#include "commerce/market/MarketPutMenuLayer.h"

namespace {

constexpr HelpPage kHelp{5, "f2cc289d8dd21beb4b734a5912290777"};

}  // namespace

void MarketMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<TradeMenuLayer>();
    say(kPedlar, Face::Happy, "在「市場」可以和其他村子的人\n買賣道具。");
    addEntryTo<MarketBuyMenuLayer>("購買", 0);
    addEntryTo<MarketPutMenuLayer>("上架", 1);
    addEntryTo<MarketMylistLayer>("管理上架", 2);
    addEntryTo<MarketHistoryLayer>("購買者列表", 3);
    showFirstVisitHelp(kHelp);
    // Adds to the caller's delay: 0 becomes 0.24.
    MainLayers::onEnterAnimation(delay + 0.24f);
}
