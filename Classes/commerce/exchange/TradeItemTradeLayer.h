/*
 * Declares the barter screen, one class for both kinds of exchange: the type given to the
 * constructor selects the source of the list, the title, the keeper's line and the period text.
 */
#pragma once

#include "commerce/exchange/GoodsScreen.h"

class QvMTrade;

/// Barter: materials from the storage and a fee from the bank buy one item.
class TradeItemTradeLayer : public GoodsScreen {
public:
    enum class TradeType { Normal = 0, LimitedTime = 1 };

    explicit TradeItemTradeLayer(TradeType type) : type(type) {}
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return type == TradeType::LimitedTime ? "限期道具交換" : "道具交換"; }

    int scrollMenuCount() override { return static_cast<int>(trades.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void refreshList();
    void callapiEventTrade();
    void showList(RecordList<QvMTrade> listed);
    void actionTalk();
    std::string periodText(const QvMTrade& trade) const;

    void showDetailView(QvMTrade* trade, bool fadesIn);
    void showMaterialList(QvMTrade* trade, bool fadesIn);
    void closeDetail() override;

    void onExchange(QvMTrade* trade);
    void callapiTrade(QvMTrade* trade);

    TradeType type;
    RecordList<QvMTrade> trades;
    // Null while no detail is open. It lives beside the card, which is why closeDetail is
    // overridden to take it away too.
    QvMenuChild* materialPanel = nullptr;
};
