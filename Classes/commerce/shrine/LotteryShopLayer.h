#pragma once

#include "data/master/QvMShop.h"
#include "data/store/MasterList.h"
#include "flow/hub/ListScreen.h"

/// The shop where koban are spent. A tap on an article buys it, and a long press shows its card.
class LotteryShopLayer : public ListScreen {
public:
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "小判商店"; }

    int scrollMenuCount() override { return shopList ? static_cast<int>(shopList->size()) : 0; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void startGetShop();
    void askToBuy(QvMShop* article);
    /// Shows the refusal when it gives false.
    bool checkShopBuy(const QvMShop& article);
    void startShopBuy(const QvMShop& article);
    void showReward(const QvMMultiItem& reward);
    void closeDetail();

    /// The cache's own list, which any answer to a purchase may fill anew.
    const MasterList<QvMShop>* shopList = nullptr;
    Node* detailView = nullptr;
};
