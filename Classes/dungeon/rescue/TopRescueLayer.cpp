/*
 * Asks what to do with a run found in the save, and carries out the choice. addChoices decides
 * which buttons appear; the offer methods put an alert before paying, asking for rescue or giving
 * up, while a plain resume goes straight to startContinie. An alert holds the hub through
 * holdForAlert, and the function that it returns releases it.
 */
#include "dungeon/rescue/TopRescueLayer.h"

#include "data/store/QvDQuest.h"
#include "dungeon/rescue/Defeat.h"
#include "net/QvApiQuest.h"

using namespace DialogParts;

namespace {

/// Whether the player left by the stairs' suspend button, and so cannot be evading a defeat.
bool wasSuspended() {
    const QvOQuest* run = QvDQuest::getInstance()->getData();
    return run && run->saved == 1;
}

}  // namespace

void TopRescueLayer::onEnterAnimation(float delay) {
    addBand(0.15f);
    addCharacter();
    addQuestPlate(this, runningQuestName(), place());
    addMessage("有任務的中斷存檔。\n怎麼辦？");
    addChoices();
    MainModalLayers::onEnterAnimation(delay);
}

void TopRescueLayer::addCharacter() {
    QvSprite* walker = addCharacterBesidePlate(this, carriedMob());
    if (!walker) return;
    Qv::fadeIn(walker, 0.2f);
    walker->runAnimation("walk_1", QvSprite::kEndless);
}

void TopRescueLayer::addChoices() {
    // Resuming costs nothing here. Outside the free chapter the run goes on as it was left; inside
    // it asLeft is false, so the character is revived without the paid offer.
    if (Defeat::inTutorial() || wasSuspended() || Defeat::inFreeChapter()) {
        addChoice(kAccept, "任務繼續", At::center(240, -210), Sound::Confirm,
                  [this] { startContinie(!Defeat::inFreeChapter()); });
    } else {
        const auto pay = [this] { offerPaidContinue(); };
        const auto ask = [this] { offerRescue(); };
        // Paid revival is greyed out while the player is on a rescue; the request button follows
        // its own test.
        addChoice(kAccept, "用小判復活", At::center(240, -210), Sound::Confirm, pay, !Defeat::isRescuing());
        addChoice(kAlternative, "委託救援", At::center(0, -210), Sound::Confirm, ask, Defeat::mayAskForRescue());
    }
    // The tutorial run cannot be given up, so resuming is its only button.
    if (Defeat::inTutorial()) return;
    addChoice(kDecline, "放棄", At::center(-240, -210), Sound::Cancel, [this] { offerGivingUp(); });
}

std::function<void()> TopRescueLayer::holdForAlert() {
    // The wait begins as soon as this is called, while the arguments of the alert are being built,
    // and not when the returned function runs.
    setMainSceneWait(true);
    return [this] { setMainSceneWait(false); };
}

void TopRescueLayer::offerPaidContinue() {
    const auto pay = [this] { startContinie(false); };
    const auto buy = [this] {
        getMainScene()->showPurchasePoint();
        setMainSceneWait(false);
    };
    offerPaidRevival(this, pay, buy, holdForAlert());
}

void TopRescueLayer::offerRescue() {
    const auto ask = [this] { startRescue(); };
    Defeat::offerRescueRequest(this, ask, holdForAlert());
}

void TopRescueLayer::offerGivingUp() {
    const auto giveUp = [this] { startFailure(); };
    Defeat::offerGivingUp(this, giveUp, holdForAlert());
}

void TopRescueLayer::startContinie(bool asLeft) {
    const auto onAnswer = [this, asLeft](int code) {
        // An ended event leaves no floor to return to, so the player is taken out of the dungeon
        // instead. Other codes go on with the flag turned round: asLeft true means revive false.
        if (code != ResultCode::EventEnded) return onResumeAnswer(code, !asLeft);
        setMainSceneWait(true);
        Defeat::forceEscape(this);
    };
    QvApiQuest::continue2(request(onAnswer, getMainScene()));
}

void TopRescueLayer::startRescue() {
    constexpr int kAfterReboot = 1;
    const auto onAnswer = [this](int code) {
        const auto goHome = [this] {
            getMainScene()->changeMenuLayer(MainScene::Layers::Home);
            close();
        };
        if (Defeat::showRescueAnswer(this, code, goHome, holdForAlert())) return;
        // holdForAlert has already set the wait, even when showRescueAnswer does not handle the
        // code, so it is lifted before the failure is shown.
        setMainSceneWait(false);
        showFailure(code);
    };
    // The stored run is updated without revival before the request goes out.
    QvDQuest::getInstance()->updateDataStart(false);
    QvApiQuest::rescue(request(onAnswer, getMainScene()), kAfterReboot);
}
