#pragma once

#include "data/owned/QvOMission.h"
#include "flow/hub/ListScreen.h"

/// The daily missions. The keeper explains the one that is tapped, and a finished one can be claimed.
class HomeMissionListLayer : public ListScreen {
public:
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float) override { MainLayers::onExitAnimation(0.15f); }
    std::string getTitle() const override { return "任務"; }

    int scrollMenuCount() override { return static_cast<int>(missions.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    /// Takes the missions from the store anew.
    void showMissionList();
    void infoTalk(QvOMission* mission);
    void checkReward(QvOMission* mission);

private:
    void addClaimButton(QvOMission* mission);
    void onClaimAnswer(int code, const QvMMultiItem& reward);

    RecordList<QvOMission> missions;
};
