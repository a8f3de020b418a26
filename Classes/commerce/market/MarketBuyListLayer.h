#pragma once

#include "commerce/exchange/GoodsScreen.h"
#include "commerce/market/MarketRules.h"

/// The catalogue: every item, or every kind of equipment, that is on sale.
class MarketBuyListLayer : public GoodsScreen {
public:
    /// The equipment catalogue keeps the filter only to hand it on.
    explicit MarketBuyListLayer(GoodsKind kind, QvMItem::Filter filter = QvMItem::createFilter())
        : kind(kind), filter(std::move(filter)) {}
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return MarketRules::buyingTitle(kind); }

    int scrollMenuCount() override { return static_cast<int>(shown.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    bool showsItems() const { return kind == GoodsKind::Item; }
    void onCatalogue(int code, const std::vector<int>& ids);
    void actionTalk();
    /// Picks what is shown from what is on sale.
    void resetItem();
    void addSideButtons();
    QvMenuChild* addSideButton(const std::string& frameName, float y, std::function<void()> action);
    void openFilter();
    void showDetailView(QvMaster* master, bool fadesIn);
    void closeDetail() override;

    GoodsKind kind;
    QvMItem::Filter filter;
    std::vector<int> allIds;
    RecordList<QvMaster> shown;
    QvMenuChild* filterButton = nullptr;  ///< Null in the equipment catalogue.
};
