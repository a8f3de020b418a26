/*
 * Declares a screen whose row count and rows are both read from one set of records.
 */
#pragma once

#include "commerce/exchange/GoodsScreen.h"

class QvOMarket;

/// The players who have lately bought the player's goods.
class MarketHistoryLayer : public GoodsScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "購買者列表"; }

    int scrollMenuCount() override { return static_cast<int>(sales.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void startMarketHistory();
    void showSales();

    // Empty until the history answer arrives, so the list starts with no rows.
    RecordList<QvOMarket> sales;
};
