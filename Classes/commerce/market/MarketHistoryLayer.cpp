/*
 * Lists the sales of the player's goods with their buyers, and opens a buyer's profile on a tap.
 * The list is put up empty, and the answer to the history request then fills the records and
 * refreshes it.
 */
#include "commerce/market/MarketHistoryLayer.h"

#include "commerce/market/MarketMenuLayer.h"
#include "data/owned/QvOMarket.h"
#include "flow/dialogs/ProfileDetailView.h"
#include "net/QvApiMarket.h"
#include "net/QvHttp.h"

void MarketHistoryLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketMenuLayer>();
    ListShape rows = rightColumn({550, 130});
    rows.blank = {30, 0};
    // Has to come before the request, because showSales refreshes scrollList and does not create
    // it.
    addList(rows);
    startMarketHistory();
    MainLayers::onEnterAnimation(delay);
}

void MarketHistoryLayer::startMarketHistory() {
    QvApiMarket::history(request([this](int code, const RecordList<QvOMarket>& received) {
        if (!QvHttp::checkStatusCode(code, this)) return;
        sales = received;
        showSales();
    }));
}

void MarketHistoryLayer::showSales() {
    if (sales.empty()) {
        addEmptySign();
        say(kPedlar, Face::Troubled, "啊……\n好像賣得不是很好。");
    } else {
        scrollList->refreshView(true);
        say("這些人購買了商品。\n要不要向他們打個招呼，以保持良好關係？");
    }
}

QvMenuChild* MarketHistoryLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    const QvOMarket* sale = recordAt(sales, index);
    // An index without a record, or a sale without a profile, yields no row.
    QvMenuChild* row = sale && sale->profile ? sale->profile->createListMenu(sale->goodsBought.getName()) : nullptr;
    if (!row) return nullptr;
    Qv::addLabel(row, Qv::toTimeString(sale->saleAge, true) + "前", 20,
                 {.align = TextAlign::Right, .outline = {60, 60, 60}, .outlineWidth = 3}, At::top(0, -13, 1), 1);
    // Captures the profile and not the sale, which is all that the detail view needs.
    const auto open =
        unlessWaiting(Sound::Tap, [this, buyer = sale->profile] { addModalLayer(ProfileDetailView::create(buyer)); });
    row->onTap = [open](auto...) { open(); };
    return row;
}
