/*
 * Fetches the listings of one article, shows them as rows and buys from the one that is picked. A
 * purchase runs from the card's button to offer, for items by way of a count picker, then through
 * a refusal check and a question to the request. Its answer ends in onBought, which either shows
 * what is left or fetches the listings again. The handlers along the way hold the listing by
 * RefPtr, so it outlives the card and the list it came from.
 */
#include "commerce/market/MarketBuyPickupLayer.h"

#include "commerce/market/MarketBuyListLayer.h"
#include "flow/dialogs/CountSelectLayer.h"
#include "net/QvApiMarket.h"
#include "net/QvHttp.h"

void MarketBuyPickupLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketBuyListLayer>(kind, kind == GoodsKind::Item ? filter : QvMItem::createFilter());
    startGetList();
    MainLayers::onEnterAnimation(delay);
}

void MarketBuyPickupLayer::startGetList() {
    // Without an article there is nothing to ask for. onBought also comes back here when the rows
    // on screen no longer match the market.
    if (!master) return;
    QvApiMarket::getList(kind, master->id,
                         request([this](int code, const auto& received) { onListings(code, received); }));
}

void MarketBuyPickupLayer::onListings(int code, const RecordList<QvOMarket>& received) {
    if (!QvHttp::checkStatusCode(code, this, [this] { returnToCatalogue(); })) return;
    // On a reload the old card and rows are still up, so both go before the new records are set.
    closeDetail();
    removeList();
    setListings(received);
    if (scrollMenuCount() == 0) {
        // The alert belongs to the main scene and can outlast this screen, hence the weak
        // reference that is tested before use.
        QvAlertLayer::show(getMainScene(), getTitle(), "沒有可以購買的道具，\n即將返回一覽。", [self = WeakRef(this)] {
            if (self) self->returnToCatalogue();
        });
        return;
    }
    say(Qv::format("「%s」的上架情況\n如下。\n呵呵，記得考慮自己經濟狀況哦。", master->name));
    addRows(kListZ);
}

void MarketBuyPickupLayer::returnToCatalogue() { openScreen<MarketBuyListLayer>(kind); }

QvMenuChild* MarketBuyPickupLayer::createRow(const QvOMarket& listing) const {
    Sprite* icon = listing.master->createSpriteIcon();
    if (icon) {
        // Lets the stock label, a child of the icon, fade together with it.
        icon->setCascadeOpacity(true);
        if (Label* stock = makeStockLabel(listing)) Qv::add(icon, stock, At::bottom(12, -7, 1))->setScale(0.5f);
    }
    return QvMaster::createMenuBoardFormat(Qv::format("價格 %s 錢", Qv::toMoney(listing.price)),
                                           Qv::format("賣家 %s", listing.sellerName), icon);
}

void MarketBuyPickupLayer::showDetailView(QvOMarket* listing, bool fadesIn) {
    constexpr CardButton kButton{
        .caption = "購買", .picture = "100.010.7.png", .fontSize = 32, .outline = {130, 80, 45}, .captionLift = 5};
    if (!showListingCard(*listing, fadesIn)) return;
    // Equipment is sold singly, so it skips the picker and is offered with a count of 1.
    addCardButton(kButton, [this, shown = RefPtr(listing)] {
        if (kind == GoodsKind::Item) {
            askCount(shown);
        } else {
            offer(shown, 1);
        }
    });
}

void MarketBuyPickupLayer::askCount(QvOMarket* listing) {
    constexpr int kLargestCount = 99;
    CountSelectLayer* picker = make<CountSelectLayer>();
    // The stock caps the count: with 7 left the picker runs up to 7, while a left of 0 falls back
    // to 99. The chosen count still has to pass the rules in offer.
    picker->counterCallback = [most = listing->left > 0 ? listing->left.get() : kLargestCount] {
        return CountSelectLayer::Counter{
            .digits = 2, .value = 1, .max = most, .message = "請選擇購買個數。", .unit = "個"};
    };
    picker->selectCallback = [this, chosen = RefPtr(listing)](int count) { offer(chosen, count); };
    addModalLayer(picker);
}

void MarketBuyPickupLayer::offer(QvOMarket* listing, int count) {
    const auto means = MarketRules::Means::current();
    // An empty text means that nothing stands in the way of the purchase. The same means serve the
    // check and the question, so both rest on one reading.
    if (const std::string refusal = MarketRules::purchaseRefusal(*listing, count, means); !refusal.empty()) {
        notify(refusal);
        return;
    }
    confirm(MarketRules::purchaseQuestion(*listing, count, means),
            [this, chosen = RefPtr(listing), count] { _actionBuy(chosen, count); });
}

void MarketBuyPickupLayer::_actionBuy(const QvOMarket* listing, int count) {
    // Stops a purchase from being sent while the main scene is still waiting.
    if (getMainSceneWait()) return;
    closeDetail();
    startMarketBuy(listing, count);
}

void MarketBuyPickupLayer::startMarketBuy(const QvOMarket* listing, int count) {
    QvApiMarket::buy(listing, count, request([this](const auto&... answer) { onBought(answer...); }));
}

void MarketBuyPickupLayer::onBought(int code, const RecordList<QvOMarket>& remaining, const QvMMultiItem& goods) {
    // Used where the listing is gone or short of stock, since the rows shown are then out of date.
    // The player's own listing changes nothing, so that case only notifies.
    const auto reload = [this] { startGetList(); };
    switch (code) {
        case ResultCode::Success:
            // The records are replaced at once, but the rows are refreshed only after the goods
            // have been announced.
            setListings(remaining);
            announce(goods, [this] { showRemaining(); });
            break;
        case ResultCode::ListingGone:
            notifyWaiting("物品可能已經被買走，\n或者被賣家下架，\n因此無法購買。", reload);
            break;
        case ResultCode::OwnListing: notifyWaiting("無法購買\n自己上架的物品。"); break;
        case ResultCode::OutOfStock: notifyWaiting("庫存不足，\n無法購買。\n\n也有可能已購買成功。", reload); break;
        default: QvHttp::checkStatusCode(code, this);
    }
}

void MarketBuyPickupLayer::showRemaining() {
    if (scrollMenuCount() > 0) {
        scrollList->refreshView(true);
    } else {
        returnToCatalogue();
    }
}
