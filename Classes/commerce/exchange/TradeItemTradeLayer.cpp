/*
 * Lists barters and carries out the one the player confirms. refreshList takes standing trades
 * straight from ExchangeRules, or asks the server for the events first, and showList stores the
 * result and draws it. A tapped row opens the product's card and, beside it, a panel with the
 * cost. The exchange button runs through onExchange, which checks and asks, to callapiTrade, which
 * sends; closing the popup that reports a finished or expired trade starts again at refreshList.
 */
#include "commerce/exchange/TradeItemTradeLayer.h"

#include "commerce/exchange/ExchangeRules.h"
#include "commerce/exchange/TradeItemMenuLayer.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMTrade.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDUser.h"
#include "flow/dialogs/ItemDetailView.h"
#include "flow/hub/MaterialPanel.h"
#include "frame/QvTracking.h"
#include "net/QvApiTrade.h"
#include "net/QvHttp.h"

namespace {

constexpr int kCardZ = 2;
constexpr int kPanelZ = 4;

/// Never null for a listed trade.
QvMItem* productOf(const QvMTrade* trade) { return QvDMaster::findItem(trade->productId); }

}  // namespace

void TradeItemTradeLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<TradeItemMenuLayer>();
    refreshList();
    MainLayers::onEnterAnimation(delay);
}

void TradeItemTradeLayer::refreshList() {
    // The open card may belong to a trade that the new list no longer holds.
    closeDetail();
    if (type == TradeType::LimitedTime) {
        callapiEventTrade();
    } else {
        showList(ExchangeRules::standingTrades());
    }
}

void TradeItemTradeLayer::callapiEventTrade() {
    QvApiTrade::getMasterEvent(request([this](int code) {
        // The event trades are read only after a good answer; on failure the list is left as it
        // was.
        if (QvHttp::checkStatusCode(code, this)) showList(ExchangeRules::eventTrades());
    }));
}

void TradeItemTradeLayer::showList(RecordList<QvMTrade> listed) {
    // Stored first, because both the keeper's line and the choice between rows and sign depend on
    // whether trades is empty.
    trades = std::move(listed);
    actionTalk();
    showRowsOrSign();
}

void TradeItemTradeLayer::actionTalk() {
    if (trades.empty()) {
        say(kPedlar, Face::Troubled, "現在沒有可以交換的商品。\n不好意思哦。");
    } else if (type == TradeType::LimitedTime) {
        say("這些東西\n只有現在這個時期能換……\n嘿嘿，需要的話請抓緊哦。");
    } else {
        say(kPedlar, Face::Calm, "為了讓商品流通……\n我這裡是不能只付錢交易的。\n嘿嘿，差不多就是以物易物啦。");
    }
}

QvMenuChild* TradeItemTradeLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    // The reference keeps the trade alive for the tap handler, even after showList has replaced
    // the list.
    const RefPtr<QvMTrade> trade = recordAt(trades, index);
    if (!trade) return nullptr;
    return selectable(productOf(trade)->createMenuBoard(periodText(*trade)),
                      [this, trade](bool fadesIn) { showDetailView(trade, fadesIn); });
}

std::string TradeItemTradeLayer::periodText(const QvMTrade& trade) const {
    if (type == TradeType::Normal) return "交換期限 不限期";
    // An event belongs to a trade when their ids are equal. Without a match the row shows no
    // period.
    const QvMTradeEvent* event = findRecord(QvDEvent::getInstance()->tradeEventList,
                                            [&trade](const QvMTradeEvent& each) { return each.id == trade.id; });
    return event ? Qv::format("%s 前", event->endText) : "";
}

void TradeItemTradeLayer::showDetailView(QvMTrade* trade, bool fadesIn) {
    if (!showCard(ItemDetailView::create(productOf(trade)), kCardZ, fadesIn)) return;
    addCardButton({.caption = "交換", .z = 3}, [this, shown = RefPtr(trade)] { onExchange(shown); });
    showMaterialList(trade, fadesIn);
}

void TradeItemTradeLayer::showMaterialList(QvMTrade* trade, bool fadesIn) {
    // The panel is a child of the screen, not of the card, so showCard does not remove the
    // previous one.
    removeChild(materialPanel);
    const auto explain = [this, shown = RefPtr(trade)] {
        MaterialPanel::showNeeds(this, productOf(shown)->name, *shown);
    };
    materialPanel =
        Qv::addButton(this, menu, MaterialPanel::kPicture, At::origin(), kPanelZ, unlessWaiting(Sound::Tap, explain));
    materialPanel->setTag(kFadingTag);
    materialPanel->setAnchorPoint({0, 0});
    if (fadesIn) Qv::fadeIn(materialPanel, kFadeSeconds);
    MaterialPanel::addHeader(materialPanel, "需要交換素材");
    MaterialPanel::addTradeCost(materialPanel, *trade, "交換費用");
}

void TradeItemTradeLayer::closeDetail() {
    GoodsScreen::closeDetail();
    // Disabled before the fade, so that the vanishing panel takes no more taps.
    if (materialPanel) materialPanel->setEnable(false);
    Qv::fadeOutAndRemove(std::exchange(materialPanel, nullptr), kFadeSeconds);
}

void TradeItemTradeLayer::onExchange(QvMTrade* trade) {
    // A refusal ends here, before the player is asked and before the hub is held for the question.
    if (const std::string refusal = ExchangeRules::barterRefusal(*trade); !refusal.empty()) {
        notifyWaiting(refusal);
        return;
    }
    // Unlike notifyWaiting, confirm does not hold the hub, so it is held here and the cancel
    // handler has to release it.
    setMainSceneWait(true);
    confirm(
        Qv::format("要消費素材\n換來「%s」嗎？\n\n\n費用 %s錢\n(存款 %s錢)", productOf(trade)->name,
                   Qv::toMoney(trade->money), Qv::toMoney(QvDUser::getData()->bank)),
        [this, chosen = RefPtr(trade)] { callapiTrade(chosen); }, [this] { setMainSceneWait(false); });
}

void TradeItemTradeLayer::callapiTrade(QvMTrade* trade) {
    const auto onAnswer = [this, tradeId = trade->id.get()](int code, const QvMMultiItem& goods) {
        // Tested ahead of the general check, so that an expired trade gets its own message and a
        // fresh list once that is closed.
        if (code == ResultCode::TradeEnded) {
            notifyWaiting("交換期限\n已結束。", [this] { refreshList(); });
        } else if (QvHttp::checkStatusCode(code, this)) {
            announce(goods, [this] { refreshList(); });
            QvTracking::eventFirebase("TRADE_ITEM", tradeId);
        }
    };
    QvApiTrade::go(trade, request(onAnswer));
}
