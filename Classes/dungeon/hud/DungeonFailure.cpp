/*
 * Offers the ways on after a defeat: continuing for free or for koban, asking for a rescue, or
 * giving up. A tap sets `busy` and opens an offer; cancelling releases it through `chooseAgain`,
 * and confirming starts a request or opens the result. Requests hold the dialog by reference until
 * their answer comes. The money is noted on entry and written back around the requests, since
 * server answers can overwrite the user's data.
 */
#include "dungeon/hud/DungeonFailure.h"

#include "data/master/QvMQuest.h"
#include "data/owned/QvOUser.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/DungeonResult.h"
#include "dungeon/rescue/Defeat.h"
#include "flow/purchase/QvPurchaseLayer.h"
#include "net/QvApiQuest.h"
#include "net/ResultCode.h"

using namespace Defeat;
using namespace DialogParts;

namespace {

using ResultType = DungeonResult::ResultType;

// Both the button's caption and the title of the alert behind it.
constexpr char kContinue[] = "繼續任務";

}  // namespace

void DungeonFailure::onEnter() {
    FloorDialog::onEnter();
    // Must be noted before any request goes out, as `restorePurse` later writes this amount back.
    purse = QvDUser::getData()->money;
    QvAudio::fadeinMusic(Music::Defeat);
    addBand(0.15f, 200);
    openAfter(0.15f, [this] {
        startAction();
        // Taps count only from here on, when the buttons exist.
        busy = false;
    });
}

void DungeonFailure::startAction() {
    addFallenCharacter(this, DungeonScene::getMe()->mob, 10, 0.6f);
    addQuestPlate(this, runningQuestName(),
                  placeText(QvDQuest::getInstance()->getDataMaster(), QvDQuest::getDungeonLevel()));
    Qv::fadeIn(Qv::addLabel(this, "任務失敗了……\n要怎麼辦呢？", 28, {}, At::center(0, -70), 5), 0.2f);
    addButtons();
}

void DungeonFailure::addButtons() {
    const auto add = [this](const ButtonLook& look, const char* caption, float x, int sound,
                            void (DungeonFailure::*offer)(), bool enabled = true) {
        QvMenuChild* button = addChoice(this, menu, look, caption, 34, At::center(x, -210), 10, [this, sound, offer] {
            // One flag guards all the buttons: the first tap sets it, and further taps on any of
            // them do nothing until it is released.
            if (std::exchange(busy, true)) return;
            QvAudio::playSound(sound);
            (this->*offer)();
        });
        // Before the fade, which chooses its action by whether the button is enabled.
        button->setEnable(enabled, true);
        fadeInButton(button, 0.2f);
    };

    // The tutorial shows one button, a free chapter two, and any other quest three. The rescue
    // button appears even when no rescue may be asked for, but is then disabled.
    if (inTutorial() || inFreeChapter()) {
        add(kAccept, kContinue, 240, Sound::Confirm, &DungeonFailure::offerFreeContinue);
    } else {
        add(kAccept, "用小判復活", 240, Sound::Confirm, &DungeonFailure::offerPaidContinue);
        add(kAlternative, "委託救援", 0, Sound::Confirm, &DungeonFailure::offerRescue, mayAskForRescue());
    }
    if (!inTutorial()) add(kDecline, "放棄", -240, Sound::Cancel, &DungeonFailure::offerGivingUp);
}

// Passed wherever an offer can be cancelled or a request can fail; without it the buttons would
// stay dead.
std::function<void()> DungeonFailure::chooseAgain() {
    return [this] { busy = false; };
}

void DungeonFailure::offerFreeContinue() {
    // In the tutorial outside the free chapters the game goes on at once. A free chapter first
    // explains that the revival costs nothing.
    if (!inFreeChapter()) return startContinie();
    QvAlertLayer::show(this, kContinue, Qv::format("第 %d 話前\n復活不需要小判。", kLastFreeChapter),
                       [this] { startContinie(); });
}

void DungeonFailure::offerPaidContinue() {
    const auto pay = [this] { startContinie(); };
    const auto buy = [this] {
        addChild(QvPurchaseLayer::create(), ZOrder::Purchase);
        // Released at once, because buying koban does not revive anyone: the player returns to the
        // same buttons and chooses again.
        busy = false;
    };
    offerPaidRevival(this, pay, buy, chooseAgain());
}

void DungeonFailure::offerRescue() {
    const auto ask = [this] { startRescue(); };
    offerRescueRequest(this, ask, chooseAgain());
}

void DungeonFailure::offerGivingUp() {
    const auto giveUp = [this] { startFailure(); };
    // The qualifier is needed, as the method of the same name would otherwise hide the function.
    Defeat::offerGivingUp(this, giveUp, chooseAgain());
}

void DungeonFailure::startContinie() {
    Qv::startLoading(this);
    // Read before the request, as the answer replaces the record that holds it.
    const int floor = QvDQuest::getDungeonLevel();
    QvApiQuest::continue2([self = RefPtr(this), floor](int code) {
        // The answer holds the server's records, which know nothing of what has happened since the last report.
        if (QvOQuest* run = QvDQuest::getInstance()->getData()) run->floor = floor;
        // Floor and money are put right before the code is looked at, so they hold after a failure
        // too, and even if the dialog has left the screen.
        self->restorePurse();
        self->onContinueAnswer(code);
    });
}

void DungeonFailure::onContinueAnswer(int code) {
    // The reference keeps the dialog alive but not on the screen; once it has been removed, an
    // answer must not open alerts on it.
    if (!isRunning()) return;
    Qv::finishLoading(this);
    switch (code) {
        case ResultCode::Success:
            DungeonScene::getMe()->actionReborn();
            // `busy` stays set on success, so no button can be used during the fade.
            fadeAway(0.1f);
            break;
        case ResultCode::QuestInterrupted: QvDQuest::getInstance()->restoreQuest(this); break;
        case ResultCode::EventEnded: forceEscape(this); break;
        // Any other code counts as a network error, after which the player may choose again.
        default: showNetworkAlert(this, chooseAgain());
    }
}

void DungeonFailure::restorePurse() const { QvDUser::getData()->money = purse; }

void DungeonFailure::startRescue() {
    restorePurse();
    Qv::startLoading(this);
    QvApiQuest::rescue([self = RefPtr(this)](int code) { self->onRescueAnswer(code); }, 0);
}

void DungeonFailure::onRescueAnswer(int code) {
    if (!isRunning()) return;
    Qv::finishLoading(this);
    const auto leave = [] { DungeonResult::open(nullptr, ResultType::AwaitingRescue); };
    // `showRescueAnswer` returns false for a code that it does not handle, which then gets the
    // general alert.
    if (!showRescueAnswer(this, code, leave, chooseAgain())) showNetworkAlert(this, chooseAgain());
}

void DungeonFailure::startFailure() { DungeonResult::open(nullptr, ResultType::Failure); }
