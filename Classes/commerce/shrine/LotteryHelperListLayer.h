#pragma once

#include "flow/hub/MainLayers.h"
#include "frame/QvScrollLayer.h"

class HelperDetailView;
class QvOHelper;

/// The grid of the player's helper spirits, to choose the one taken along or one to strengthen.
class LotteryHelperListLayer : public MainLayers, public QvScrollDelegate {
public:
    enum class HelperListMode { Owned = 0, Strengthen = 1 };

    explicit LotteryHelperListLayer(HelperListMode mode = HelperListMode::Owned) { setMode(mode); }
    /// Before the screen is shown.
    void setMode(HelperListMode value) { mode = value; }
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return mode == HelperListMode::Owned ? "持有列表" : "強化付喪神"; }

    int scrollMenuCount() override;
    int scrollMenuViewValue() override { return 4; }
    Size scrollMenuCellSize() override { return {125, 120}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void actionTalk(const std::string& text, Face face);
    void greet();
    void addGrid(float fadeSeconds);
    void showDetailView(QvOHelper* helper);
    QvMenuChild* createModeButton(const RefPtr<QvOHelper>& helper);
    void closeDetail();
    /// Null leaves the helper behind.
    void takeAlong(QvOHelper* helper);
    void strengthen(QvOHelper* helper);

    HelperListMode mode = HelperListMode::Owned;
    QvScrollLayer* scrollLayer = nullptr;
    HelperDetailView* detailView = nullptr;
};
