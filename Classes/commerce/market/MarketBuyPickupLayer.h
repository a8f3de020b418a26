#pragma once

#include "commerce/market/ListingScreen.h"

/// The listings of one article, and their purchase.
class MarketBuyPickupLayer : public ListingScreen {
public:
    /// The filter is the catalogue's, which the back button hands back to the item catalogue.
    MarketBuyPickupLayer(GoodsKind kind, QvMaster* master, QvMItem::Filter filter)
        : kind(kind), master(master), filter(std::move(filter)) {}
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return MarketRules::buyingTitle(kind); }

private:
    void startGetList();
    void onListings(int code, const RecordList<QvOMarket>& received);
    /// Without the filter.
    void returnToCatalogue();
    QvMenuChild* createRow(const QvOMarket& listing) const override;
    void showDetailView(QvOMarket* listing, bool fadesIn) override;

    void askCount(QvOMarket* listing);
    void offer(QvOMarket* listing, int count);
    void _actionBuy(const QvOMarket* listing, int count);
    void startMarketBuy(const QvOMarket* listing, int count);
    void onBought(int code, const RecordList<QvOMarket>& remaining, const QvMMultiItem& goods);
    void showRemaining();

    GoodsKind kind;
    RefPtr<QvMaster> master;
    QvMItem::Filter filter;
};
