#pragma once

#include "data/master/QvMMultiItem.h"
#include "data/owned/QvOFarm.h"
#include "flow/hub/BlinkingSelection.h"
#include "flow/hub/ListScreen.h"

class QvOItem;

/// The farm. Each plot shows as a row of the list and as a bed of the field, both rebuilt after every answer. A first
/// tap on a row selects its plot; a second sows an empty one and harvests a ripe one.
class FarmLayer : public ListScreen {
public:
    static FarmLayer* create() { return make<FarmLayer>(); }
    /// One koban for each started block of that many minutes.
    static int getEarlyPrice(int secondsLeft, int minutesPerKoban);

    void onExit() override;
    /// One second of the countdown, which pauses while the hub waits.
    void update(float seconds) override;
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float) override { MainLayers::onExitAnimation(0.15f); }
    /// Below the money bar and the title, which the field slides under.
    int getZorder() const override { return 10; }
    std::string getTitle() const override { return "山桃農園"; }
    void playOpenSE() override;
    void loadResource() override;
    void releseResource() override;
    void onEnterForeground() override;
    /// The dialog goes on the hub, to lie above its furniture.
    void addModalLayer(MainModalLayers* dialog) override;

    int scrollMenuCount() override;
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    void startGetFarm();
    /// Redraws the plots, and clears the selection.
    void refreshFarm(bool toStart);
    /// These three act on the selected plot.
    void startSetSeed(QvOItem* seed);
    void startCrop(QvSprite* bed);
    void startCropEarly(QvSprite* bed);
    /// Plays the harvest on the bed, and then announces `harvestGoods`.
    void actionCrop(QvSprite* bed);
    void startAddFarm();

private:
    using Plots = RecordList<QvOFarm>;
    using CropCall = void (*)(const QvOFarm*, const std::function<void(int, const QvMMultiItem&, const Plots&)>&);

    void keepWithFarm(Node* dialog);
    void reloadWhenFree();
    void countDown(Node* row);
    void onPlot(QvOFarm* plot, QvSprite* bed);
    void select(QvOFarm* plot, QvSprite* bed);
    void clearSelection();
    void addHarvestNowButton(QvSprite* bed);
    void openSeedPicker();
    bool checkStorageRoom();
    void sendCrop(CropCall call, QvSprite* bed);
    void onCropAnswer(QvSprite* bed, int code, const QvMMultiItem& goods, const Plots& answer);
    void showGoods();

    Plots plots;
    Node* plotField = nullptr;
    RefPtr<QvOFarm> selectedPlot;
    QvMMultiItem harvestGoods;  ///< Of the last harvest.
    BlinkingSelection selectedBed{{.fadeSeconds = 0.7f, .returnSeconds = 0.3f, .pauseSeconds = 0.5f}};
    /// The dialogs and questions that stand on the hub for the farm, and leave with it.
    std::vector<WeakRef<Node>> dialogs;
    bool reloadPending = false;
};
