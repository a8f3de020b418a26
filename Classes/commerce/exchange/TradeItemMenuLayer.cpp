/*
 * Offers two entries that both open TradeItemTradeLayer; the TradeType passed along decides
 * whether it lists the barters of running events or the standing ones.
 */
#include "commerce/exchange/TradeItemMenuLayer.h"

#include "commerce/exchange/TradeItemTradeLayer.h"
#include "commerce/exchange/TradeMenuLayer.h"

void TradeItemMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<TradeMenuLayer>();
    say(kPedlar, Face::Happy, "進了很多貨哦。\n您要看什麼？");
    addEntryTo<TradeItemTradeLayer>("限期道具交換", 0, TradeItemTradeLayer::TradeType::LimitedTime);
    addEntryTo<TradeItemTradeLayer>("道具交換", 1, TradeItemTradeLayer::TradeType::Normal);
    MainLayers::onEnterAnimation(delay + 0.12f);
}
