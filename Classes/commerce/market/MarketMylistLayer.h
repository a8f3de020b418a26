#pragma once

#include "commerce/market/ListingScreen.h"
#include "net/QvApiMarket.h"

/// The player's own listings, which are settled once they have sales, and otherwise withdrawn.
class MarketMylistLayer : public ListingScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "管理上架"; }

private:
    /// False, with an alert that leads back to the market's menu, for a failure.
    bool checkAnswer(int code);
    /// Takes the lists that the answer holds, and keeps the other.
    void takeListings(const QvApiMarket::SentListings& items, const QvApiMarket::SentListings& equipment);
    void refreshList();
    QvMenuChild* createRow(const QvOMarket& listing) const override;
    void showDetailView(QvOMarket* listing, bool fadesIn) override;
    void closeDetail() override;

    void _checkPayoutOrCancel(QvOMarket* listing);
    void startPayout(QvOMarket* listing);
    void report(const QvOMarket& asked, const QvOMarket* settled, bool withdrawn);

    QvApiMarket::Listings itemListings;
    QvApiMarket::Listings equipListings;
};
