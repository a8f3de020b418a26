/*
 * Lists the unidentified items of the storage and has the chosen one appraised for a fee.
 * refreshList refills boxes and redraws; a tapped row opens a card whose button leads through
 * onAppraise, which checks the bank and asks, to startItemProve, which sends the request. A good
 * answer rebuilds the list and announces the reward.
 */
#include "commerce/exchange/TradeProveLayer.h"

#include "commerce/exchange/ExchangeRules.h"
#include "commerce/exchange/TradeMenuLayer.h"
#include "data/store/QvDItem.h"
#include "flow/dialogs/ItemDetailView.h"
#include "net/QvApiTrade.h"
#include "net/QvHttp.h"

namespace {

constexpr int kCardZ = 20;

std::string feeOf(const QvOItemBox* box) { return Qv::toMoney(ExchangeRules::appraisalFee(*box->master)); }

}  // namespace

void TradeProveLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<TradeMenuLayer>();
    refreshList();
    Qv::fadeIn(this, kFadeSeconds);
    MainLayers::onEnterAnimation(delay);
}

void TradeProveLayer::refreshList() {
    closeDetail();
    // getItemBox hands over the boxes one by one and they are appended, so without clearing, a
    // refresh would list them twice.
    boxes.clear();
    QvDItem::getInstance()->getItemBox({QvMItem::ItemType::Unidentified},
                                       [this](QvOItemBox* box) { boxes.emplace_back(box); });
    showRowsOrSign();
    actionTalk();
}

void TradeProveLayer::actionTalk() {
    if (boxes.empty()) {
        say(kPedlar, Face::Troubled, "唔……您手上好像沒有\n需要鑒定的道具。");
    } else {
        say("有什麼想要鑒定的東西嗎？\n嘿嘿，\n我看「東西」可是很准的哦。");
    }
}

QvMenuChild* TradeProveLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    // Held by reference, since refreshList empties boxes while a tap handler may still need this
    // one.
    const RefPtr<QvOItemBox> box = recordAt(boxes, index);
    if (!box) return nullptr;
    QvMenuChild* row =
        QvMaster::createMenuBoardFormat(box->master->name, Qv::format("鑒定費 %s 錢", feeOf(box)), box->createSprite());
    return selectable(row, [this, box](bool fadesIn) { showDetailView(box, fadesIn); });
}

void TradeProveLayer::showDetailView(QvOItemBox* box, bool fadesIn) {
    constexpr CardButton kButton{.caption = "鑒定",
                                 .picture = "100.010.7.png",
                                 .fontSize = 32,
                                 .outline = {130, 80, 45},
                                 .captionLift = 5,
                                 .y = 20,
                                 .anchorY = 0.5f};
    if (!showCard(ItemDetailView::create(box->master), kCardZ, fadesIn)) return;
    addCardButton(kButton, [this, shown = RefPtr(box)] { onAppraise(shown); });
}

void TradeProveLayer::onAppraise(QvOItemBox* box) {
    // The fee is compared with the bank before the question, so the player is never asked to
    // confirm an appraisal the bank cannot cover.
    if (const std::string refusal = ExchangeRules::appraisalRefusal(*box->master); !refusal.empty()) {
        notify(refusal);
        return;
    }
    confirm(Qv::format("鑒定「%s」\n需要\n%s 錢。\n\n要鑒定嗎？", box->master->name, feeOf(box)),
            [this, chosen = RefPtr(box)] { startItemProve(chosen); });
}

void TradeProveLayer::startItemProve(QvOItemBox* box) {
    // The question is asked without holding the hub, so the wait is checked again before anything
    // is sent.
    if (getMainSceneWait()) return;
    const auto onAnswer = [this](int code, const QvMMultiItem& reward) {
        if (!QvHttp::checkStatusCode(code, this)) return;
        // The list is rebuilt before the popup appears, so the reward is announced over the new
        // list.
        refreshList();
        announce(reward);
    };
    QvApiTrade::prove(box, request(onAnswer));
}
