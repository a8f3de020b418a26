#pragma once

#include "commerce/exchange/GoodsScreen.h"
#include "commerce/market/MarketRules.h"

/// A screen of the market whose rows are listings. One without a master makes no row.
class ListingScreen : public GoodsScreen {
public:
    int scrollMenuCount() override { return static_cast<int>(listings.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

protected:
    static constexpr int kListZ = 10;

    /// The "x5" of a listing that has items left; null for any other.
    static Label* makeStockLabel(const QvOMarket& listing);

    virtual QvMenuChild* createRow(const QvOMarket& listing) const = 0;
    virtual void showDetailView(QvOMarket* listing, bool fadesIn) = 0;

    /// Keeps those that can be shown.
    void setListings(RecordList<QvOMarket> received);
    /// The card of the listing's goods, with their price. False when there is none.
    bool showListingCard(const QvOMarket& listing, bool fadesIn);

private:
    RecordList<QvOMarket> listings;
};
