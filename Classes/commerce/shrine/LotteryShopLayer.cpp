/*
 * Lists the articles sold for koban and carries a purchase through. The list starts concealed and
 * is revealed once the articles have been fetched. A tap leads through a local check, a question
 * and a request, in that order, and a finished purchase or an ended sale redraws the list. A long
 * press shows a detail card instead, and one card at most is open at a time. Since an answer can
 * replace the records, what must outlast a wait is held by a `RefPtr` or kept as an id.
 */
#include "commerce/shrine/LotteryShopLayer.h"

#include "commerce/shrine/LotteryMenuLayer.h"
#include "commerce/shrine/ShrineParts.h"
#include "commerce/shrine/ShrineRules.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDUser.h"
#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/HelperDetailView.h"
#include "flow/dialogs/ItemDetailView.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "frame/QvTracking.h"
#include "net/QvApiPoint.h"
#include "net/QvHttp.h"

namespace {

constexpr int kDetailZ = 30;

void addEndLabel(Node* cell, const std::string& endText) {
    const TextStyle style{.align = TextAlign::Left, .outline = {240, 100, 80}, .outlineWidth = 3};
    Label* label = Qv::addLabel(cell, Qv::format("%s %s", endText, "到期"), 23, style, At::top(120, -20, 0), 10);
    Qv::blink(label, 200, 0.3f, 255, 0.4f);
}

/// Null for a reward that has no card.
Node* createCard(const QvMMultiItem& reward) {
    using Kind = QvMMultiItem::MultiItemType;
    switch (reward.kind) {
        case Kind::Equip: return EquipDetailView::create(QvDMaster::findEquip(reward.key));
        case Kind::Helper: return HelperDetailView::create(QvDMaster::findHelper(reward.key));
        case Kind::Item: {
            QvMItem* item = QvDMaster::findItem(reward.key);
            return item ? ItemDetailView::create(item) : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace

void LotteryShopLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<LotteryMenuLayer>();
    say(kShrineKeeper, Face::Calm, "我進了一些您需要的東西。\n不過……我們的貨幣是「小判」。\n嘻嘻，可不要弄錯了哦……？");
    // No articles are known yet, so the list stays concealed until `startGetShop` reveals it.
    ShrineParts::conceal(addList(boardColumn()));
    startGetShop();
    ListScreen::onEnterAnimation(delay);
}

void LotteryShopLayer::startGetShop() {
    QvApiPoint::getMasterShop(request([this](int code) {
        if (!QvHttp::checkStatusCode(code, this)) return;
        // Points into the cache, so later refreshes find the new articles without setting it
        // again. It must be set before `refreshView`, because the count and the cells are read
        // through it.
        shopList = &QvDMaster::getInstance()->shopList;
        // With no articles the list stays concealed and deaf to touches.
        if (shopList->empty()) return;
        scrollList->refreshView(true);
        scrollList->reveal(0.1f);
    }));
}

QvMenuChild* LotteryShopLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    // Also covers the time before the first answer: `shopList` is null then and the count is 0, so
    // the access below is not reached.
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    // The cell's handlers share this reference, which keeps the article alive even after the
    // cache's list has been filled anew.
    const RefPtr<QvMShop> article = (*shopList)[index];

    QvMenuChild* cell = article->article.createMenuBoard(ShrineRules::priceLine(*article));
    if (!article->endText.empty()) addEndLabel(cell, article->endText);
    cell->onTap = [ask = unlessWaiting(Sound::Tap, [this, article] { askToBuy(article); })](auto...) { ask(); };
    cell->onLongPress = [this, article](auto...) {
        if (!getMainSceneWait()) showReward(article->article);
    };
    return cell;
}

// Sends nothing itself: only a yes to the question goes on to `startShopBuy`, and a no does
// nothing. An open card is closed after the check, so a refusal leaves it standing.
void LotteryShopLayer::askToBuy(QvMShop* article) {
    if (!checkShopBuy(*article)) return;
    closeDetail();
    const auto buy = [this, article = RefPtr(article)] { startShopBuy(*article); };
    QvAlertLayer::show(this, getTitle(), ShrineRules::purchaseQuestion(*article), buy, [] {});
}

// Judges by the data held locally. The request can still fail, for instance because the sale has
// ended meanwhile.
bool LotteryShopLayer::checkShopBuy(const QvMShop& article) {
    const std::optional<std::string> refusal = ShrineRules::purchaseRefusal(article, *QvDUser::getData());
    if (refusal) QvAlertLayer::show(this, getTitle(), *refusal);
    return !refusal;
}

void LotteryShopLayer::startShopBuy(const QvMShop& article) {
    // The answer replaces the articles, so only the id is kept.
    const auto onAnswer = [this, articleId = article.id.get()](int code, const QvMMultiItem& goods) {
        // Tested before the general status check, because this result has its own message and
        // needs the list redrawn.
        if (code == ResultCode::SaleEnded) {
            scrollList->refreshView(false);
            QvAlertLayer::show(this, getTitle(), "無法購買。\n購買期限已過。");
            return;
        }
        if (!QvHttp::checkStatusCode(code, this)) return;

        // The price lines carry the purchase counters, so the cells have to be built again.
        scrollList->refreshView(false);
        // Shows the goods that the answer reports, not the reward noted in the article.
        QvItemGetLayer* popup = QvItemGetLayer::create(goods);
        popup->setTitle(getTitle());
        addChild(popup, QvItemGetLayer::kZOrder);
        QvTracking::eventFirebase("POINT_SHOP", articleId);
    };
    QvApiPoint::buy(&article, request(onAnswer));
}

// The former card goes first, since `detailView` can remember only one. A reward without a card
// therefore still closes the old one and leaves nothing open.
void LotteryShopLayer::showReward(const QvMMultiItem& reward) {
    closeDetail();
    detailView = createCard(reward);
    if (!detailView) return;

    QvAudio::playSound(Sound::Decide);
    Qv::add(this, detailView, At::center(0, 0, 0), kDetailZ);
    detailView->setAnchorPoint({0, 0.5f});
    Qv::fadeIn(detailView, 0.1f);
    // The card stands at the left edge, over the talk box, and its close button below it would lie on the keeper's
    // line.
    hideTalkUnder(detailView);

    const auto* paged = dynamic_cast<PagedCard*>(detailView);
    QvMenuChild* close = ShrineParts::makeButton(ShrineParts::kDeclining, "關閉",
                                                 unlessWaiting(Sound::Cancel, [this] { closeDetail(); }));
    // A paged card has a menu of its own, which must take the button; other cards use the
    // screen's. The lift of -40 puts the button's foot 40 below the card's lower edge.
    ShrineParts::addToCardFoot(detailView, paged ? paged->getMenuParent() : menu, close, -40, 50);
}

// The member is cleared before the node is removed, so it never points at a card that is gone.
void LotteryShopLayer::closeDetail() { removeChild(std::exchange(detailView, nullptr)); }
