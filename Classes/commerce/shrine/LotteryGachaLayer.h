#pragma once

#include "data/master/QvMGacha.h"
#include "flow/hub/ListScreen.h"

/// Lists the gachas, shows the chosen one's banner and draws from it.
class LotteryGachaLayer : public ListScreen {
public:
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float delay) override;
    std::string getTitle() const override { return "抽籤"; }

    int scrollMenuCount() override { return static_cast<int>(gachaList.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void addStand(float fadeSeconds);
    void startGetGacha();
    void checkResouceGacha();
    void refreshView();

    /// Without `force`, the gacha that is on show is left as it is.
    void showDetail(QvMGacha* gacha, bool force);
    void addBanner();
    void openOddsPage(const QvMGacha& gacha);
    /// The buttons of a gacha whose draws are counted.
    void dayLimitGacha();
    /// `singleX` is the single draw's place when both buttons are shown.
    void addDrawButtons(float singleX);
    void addDrawButton(int draws, float x);

    /// `draws` is the button's number, without bonus draws.
    void checkGacha(int draws);
    void startGacha(int draws);
    void showRewards(const std::vector<QvMMultiItem>& rewards);
    void onRewardsSeen();
    void showRefusal(const std::string& message, std::function<void()> afterwards = {});

    RecordList<QvMGacha> gachaList;
    RefPtr<QvMGacha> selectedGacha;
};
