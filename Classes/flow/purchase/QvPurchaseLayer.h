#pragma once

#include "data/Record.h"
#include "flow/purchase/QvPurchase.h"
#include "frame/QvScrollLayer.h"
#include "frame/ZjAdManager.h"

/// The overlay that sells koban, and gives some for an advert. Add it at `ZOrder::Purchase`; it removes itself.
class QvPurchaseLayer : public Layer, public QvScrollDelegate, public ZjAdPlayDelegate {
public:
    static QvPurchaseLayer* create() { return make<QvPurchaseLayer>(); }
    void onEnter() override;
    void onExit() override;

    void startGetPurchase();
    void checkResouce();
    /// Makes the shop ready, and offers to complete an interrupted purchase.
    void enterAnimation();
    void exitAnimation();
    void refreshView();
    void callapiPurchase(QvPurchase::FinishCode code);
    void finishPurchase(QvPurchase::FinishCode code);
    void startAd();
    /// Asks the server for the advert's reward.
    void finishAd();

    int scrollMenuCount() override { return static_cast<int>(products.size()); }
    int scrollMenuViewValue() override { return 1; }
    Size scrollMenuCellSize() override { return {620, 110}; }
    Size scrollMenuMultiCellSize(int index) override;
    QvMenuChild* scrollCreateMenu(QvScrollLayer* from, int index) override;

    void onAdFail() override;
    void onAdStart() override;
    void onAdClosed() override;
    void onAdRewarded() override;

private:
    void addBoard();
    void addCloseButton();
    QvMPurchase* productAt(int index) const;
    void onLoadFailed(int code);
    void takeController();
    void onProduct(QvMPurchase* product);
    void openBonusPage(const std::string& pageId);
    void onAdCredited(int code);
    void endAd();
    void pauseSound(bool paused);
    void beginWaiting();
    void endWaiting();

    QvMenu* menu = nullptr;
    RecordList<QvMPurchase> products;
    QvScrollLayer* list = nullptr;
    Label* paidLabel = nullptr;
    Label* freeLabel = nullptr;
    bool busy = true;  ///< The close button and the products do nothing.
    bool soundPaused = false;
    bool advertShowing = false;  ///< From the request to the advert's end; the shop is busy meanwhile.
    bool awaitingReward = false;
};
