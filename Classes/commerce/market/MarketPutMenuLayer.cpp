/*
 * Offers two ways to list goods: items open the listing dialog over this screen, while equipment
 * leads to a screen where the piece is picked first.
 */
#include "commerce/market/MarketPutMenuLayer.h"

#include "commerce/market/MarketMenuLayer.h"
#include "commerce/market/MarketPutCheckLayer.h"
#include "commerce/market/MarketPutEquipLayer.h"

void MarketPutMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketMenuLayer>();
    say(kPedlar, Face::Calm, "您要賣什麼呢？");
    addEntry("上架道具", 0, [this] { addModalLayer(MarketPutCheckLayer::create(nullptr)); });
    addEntryTo<MarketPutEquipLayer>("上架裝備", 1);
    MainLayers::onEnterAnimation(delay + 0.12f);
}
