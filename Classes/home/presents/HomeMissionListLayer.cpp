/*
 * Lists the missions with their rewards and lets the player claim a finished one. The screen works
 * on its own copy of the visible missions, taken by showMissionList on entry and again after each
 * successful claim. A tap on a row leads to infoTalk, which either reports progress or puts up the
 * claim button; that button sends the request, and its answer ends in onClaimAnswer.
 */
#include "home/presents/HomeMissionListLayer.h"

#include <algorithm>

#include "data/master/QvMaster.h"
#include "data/store/QvDMission.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "home/HomeMenuLayer.h"
#include "net/QvApiMission.h"
#include "net/QvHttp.h"
#include "net/ResultCode.h"

namespace {

/// Also its tag.
constexpr int kClaimButtonZ = 50;

// A claimed mission gets a still mark and a disabled board, while one that still waits to be
// claimed blinks and stays tappable, since the tap is what brings up the claim button.
void markComplete(QvMenuChild* board, bool claimed) {
    Sprite* mark = Qv::addSprite(board, "100.015.42.png", At::top(120, -35, 0), 10);
    if (claimed) {
        board->setEnable(false, true);
    } else {
        Qv::blink(mark, 100, 0.5f, 255, 0.3f);
    }
}

}  // namespace

void HomeMissionListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    addList(boardColumn())->reveal(delay);
    showMissionList();
    MainLayers::onEnterAnimation(delay);
}

void HomeMissionListLayer::showMissionList() {
    // The list must be replaced before the view is refreshed, because the row count and the rows
    // are both read from it.
    missions = QvDMission::getInstance()->getVisibleData();
    scrollList->refreshView(true);
    // The claim button belongs to the mission tapped last, so it may not outlive the list that
    // mission came from.
    removeChildByTag(kClaimButtonZ);
    say(kTeahouseKeeper, Face::Calm,
        missions.empty() ? "好像還沒有\n完成的任務。" : "努力挑戰任務吧！\n每天0點\n任務會更新哦～！");
}

QvMenuChild* HomeMissionListLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    const RefPtr<QvOMission> mission = missions[index];
    QvMenuChild* board = mission->reward.createMenuBoard(Qv::format("%s %s", "完成報酬", mission->reward.getName()));
    auto* title = board->getChildByTag<Label>(QvMaster::kTagTitle);
    title->setText(mission->title);
    title->setTtf(QvSystem::getFontName(), 23);
    if (mission->checkComplete()) markComplete(board, mission->isDone());
    // The row holds its own counted reference to the mission, so a tap stays valid even after the
    // list has been replaced.
    board->onTap = [tell = unlessWaiting(Sound::Tap, [this, mission] { infoTalk(mission); })](auto...) { tell(); };
    return board;
}

void HomeMissionListLayer::infoTalk(QvOMission* mission) {
    // Takes away the button of the mission tapped before, so that at most one is up and it matches
    // what the keeper is saying.
    removeChildByTag(kClaimButtonZ);
    if (mission->checkComplete()) {
        addClaimButton(mission);
        say(kTeahouseKeeper, Face::Happy, mission->info + "\n這個任務已完成！");
        return;
    }
    const int target = mission->condition.value;
    // Caps the progress at the target: with a target of 5, a value of 3 shows as 3/5, and a value
    // of 7 would show as 5/5.
    const int reached = std::min(mission->condition.getPlayerValue(), target);
    say(kTeahouseKeeper, Face::Calm, mission->info + Qv::format("\n (%s %d/%d)", "完成情況", reached, target));
}

void HomeMissionListLayer::addClaimButton(QvOMission* mission) {
    const auto claim = unlessWaiting(Sound::Confirm, [this, mission = RefPtr(mission)] { checkReward(mission); });
    QvMenuChild* button = Qv::addButton(this, menu, "100.010.4.png", At::point(510, 240), kClaimButtonZ, claim);
    button->setTag(kClaimButtonZ);
    Qv::addCaption(button, "完成報酬", 34, {115, 95, 85}, 4, 10);
}

void HomeMissionListLayer::checkReward(QvOMission* mission) {
    // The reward is copied into the callback, so the popup can show it whatever becomes of the
    // mission before the answer arrives.
    QvApiMission::check(mission, request([this, reward = mission->reward](int code) { onClaimAnswer(code, reward); }));
}

// The two mission codes get their own messages and must be tested before the general status check.
// Neither refreshes the list. Only a success shows the reward and reloads the missions, which also
// removes the claim button.
void HomeMissionListLayer::onClaimAnswer(int code, const QvMMultiItem& reward) {
    if (code == ResultCode::RewardAlreadyTaken) {
        QvAlertLayer::show(this, getTitle(), "報酬已收下。");
    } else if (code == ResultCode::MissionNotMet) {
        QvAlertLayer::show(this, getTitle(), "未滿足完成條件。\n\n本情況再次發生時\n請重啟應用。");
    } else if (QvHttp::checkStatusCode(code, this)) {
        QvItemGetLayer* popup = QvItemGetLayer::create(reward);
        popup->setTitle("任務報酬");
        addPopup(popup, QvItemGetLayer::kZOrder);
        showMissionList();
    }
}
