/*
 * Offers two side entries that open the same catalogue class, told apart by the goods kind each
 * passes on, with a back button to the market menu.
 */
#include "commerce/market/MarketBuyMenuLayer.h"

#include "commerce/market/MarketBuyListLayer.h"
#include "commerce/market/MarketMenuLayer.h"

void MarketBuyMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketMenuLayer>();
    say(kPedlar, Face::Calm, "您要找什麼呢？");
    addEntryTo<MarketBuyListLayer>("購買道具", 0, GoodsKind::Item);
    addEntryTo<MarketBuyListLayer>("購買裝備", 1, GoodsKind::Equip);
    MainLayers::onEnterAnimation(delay + 0.12f);
}
