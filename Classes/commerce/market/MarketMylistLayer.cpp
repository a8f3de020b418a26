/*
 * Shows the player's own listings and settles or withdraws the one that is picked. The first
 * answer and each payout answer that is accepted go through takeListings and then refreshList,
 * which joins items and equipment into one list. A payout passes a refusal check and a question
 * before it is sent, and its result is reported before the lists are replaced.
 */
#include "commerce/market/MarketMylistLayer.h"

#include "commerce/market/MarketMenuLayer.h"
#include "net/QvApiMarket.h"
#include "net/QvHttp.h"

void MarketMylistLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketMenuLayer>();
    QvApiMarket::getMyList(request([this](int code, const auto& items, const auto& equipment) {
        if (!checkAnswer(code)) return;
        takeListings(items, equipment);
        refreshList();
    }));
    MainLayers::onEnterAnimation(delay);
}

bool MarketMylistLayer::checkAnswer(int code) {
    return QvHttp::checkStatusCode(code, this, [this] { openScreen<MarketMenuLayer>(); });
}

void MarketMylistLayer::takeListings(const QvApiMarket::SentListings& items,
                                     const QvApiMarket::SentListings& equipment) {
    if (items) itemListings = *items;
    if (equipment) equipListings = *equipment;
}

void MarketMylistLayer::refreshList() {
    closeDetail();
    // Joined in a copy, so that the two source lists stay apart and an answer holding just one of
    // them can replace it alone. Three items and two pieces make five rows, items first.
    QvApiMarket::Listings shown = itemListings;
    shown.insert(shown.end(), equipListings.begin(), equipListings.end());
    setListings(std::move(shown));
    // Reached on entry with nothing listed, and also after the last listing has been paid out,
    // when old rows have to go.
    if (scrollMenuCount() == 0) {
        removeList();
        Qv::fadeIn(addEmptySign(), kFadeSeconds);
        say(kPedlar, Face::Troubled, "現在沒有上架商品。");
        return;
    }
    // The first answer finds no list and builds the rows. After a payout the list is already there
    // and is refreshed in place.
    if (scrollList) {
        scrollList->refreshView(true);
    } else {
        addRows(kListZ)->reveal(kFadeSeconds);
    }
    say("現在上架的商品在這裡。\n進行「結算」\n可得到已賣出部分的收入。");
}

QvMenuChild* MarketMylistLayer::createRow(const QvOMarket& listing) const {
    // Items show what is left of the amount listed, so 3 left of 10 reads 3/10. Equipment shows
    // its price instead.
    QvMenuChild* row = listing.master->createMenuBoard(listing.goodsKind == GoodsKind::Item
                                                           ? Qv::format("存貨 %d/%d 個", listing.left, listing.listed)
                                                           : Qv::format("價格 %s 錢", Qv::toMoney(listing.price)));
    if (Label* stock = makeStockLabel(listing)) Qv::add(row, stock, At::point(80, -5), 2)->setAnchorPoint({0, 0});
    if (MarketRules::isSoldOut(listing)) Qv::addSprite(row, "105.100.10.png", At::center(60, 0, 0), 50);
    return row;
}

void MarketMylistLayer::showDetailView(QvOMarket* listing, bool) {
    constexpr CardButton kSettle{.caption = "結算", .anchorY = 0.5f};
    constexpr CardButton kWithdraw{
        .caption = "取消上架", .picture = "100.010.5.png", .outline = {70, 85, 120}, .anchorY = 0.5f};
    // Only unworn pieces can be listed, so the record need not say so.
    if (listing->equip) listing->equip->condition = QvOEquip::kFullCondition;
    if (!showListingCard(*listing, false)) return;
    // Sales decide only the look of the button. Both forms lead to the same check and the same
    // request.
    addCardButton(MarketRules::hasSales(*listing) ? kSettle : kWithdraw,
                  [this, shown = RefPtr(listing)] { _checkPayoutOrCancel(shown); });
}

void MarketMylistLayer::closeDetail() {
    removeCard();
    ListingScreen::closeDetail();
}

void MarketMylistLayer::_checkPayoutOrCancel(QvOMarket* listing) {
    const std::string refusal = MarketRules::payoutRefusal(*listing, MarketRules::Means::current());
    if (!refusal.empty()) {
        notify(refusal);
        return;
    }
    confirm(MarketRules::payoutQuestion(*listing), [this, chosen = RefPtr(listing)] { startPayout(chosen); });
}

void MarketMylistLayer::startPayout(QvOMarket* listing) {
    if (getMainSceneWait()) return;
    // The listing asked about is kept for the report, which needs it even when the answer holds no
    // record of its own.
    const auto onAnswer = [this, asked = RefPtr(listing)](int code, const auto& items, const auto& equipment,
                                                          const QvOMarket* settled) {
        // A withdrawal has its own code but is a good answer. Tested before checkAnswer, it is
        // reported and refreshes the list as a success does.
        const bool withdrawn = code == ResultCode::ListingWithdrawn;
        if (!withdrawn && !checkAnswer(code)) return;
        report(*asked, settled, withdrawn);
        takeListings(items, equipment);
        refreshList();
    };
    QvApiMarket::payout(listing, request(onAnswer));
}

void MarketMylistLayer::report(const QvOMarket& asked, const QvOMarket* settled, bool withdrawn) {
    // Silent only when a listing without sales was withdrawn, as no money came in. A withdrawn
    // listing that had sales still plays the sound.
    if (MarketRules::hasSales(asked) || !withdrawn) QvAudio::playSound(SoundGroup::Market, MarketSound::Paid);
    // The answer's record is used if it has its master. Otherwise the listing as it was asked
    // about fills both places.
    notify(MarketRules::payoutReport(asked, settled && settled->master ? *settled : asked, withdrawn));
}
