/*
 * Shows a stopped run whose player has asked for rescue. Entering draws the scene and asks the
 * server how the request stands: while it is pending, startAction shows the code and the choices,
 * and once it has succeeded, offerComeBack leads back into the run. Coming back and paid revival
 * both end in onResumeAnswer. rescueCode is set by the pending answer and read by the message and
 * the shared text.
 */
#include "dungeon/rescue/RescuePushLayer.h"

#include "data/store/QvDQuest.h"
#include "frame/QvNative.h"
#include "frame/QvTracking.h"
#include "net/QvApiQuest.h"
#include "net/QvApiRescue.h"

using namespace DialogParts;

namespace {

constexpr char kPaidRevival[] = "用小判復活";
constexpr ButtonLook kShare{kAlternative.frame, {60, 130, 65}};
constexpr ButtonLook kShortMessage{kAlternative.frame, {70, 95, 125}};

const QvMQuest* runningQuest() { return QvDQuest::getInstance()->getDataMaster(); }

}  // namespace

void RescuePushLayer::onEnterAnimation(float delay) {
    addBand(0.1f);
    addFadingButton(kCloseButton, At::center(-15, 160, 1), kMenuZ, unlessWaiting(Sound::Cancel, [this] { close(); }))
        ->setAnchorPoint({1, 0.5f});
    if (QvSprite* spirit = addFallenCharacter(this, carriedMob(), 5, 0.2f)) {
        spirit->runAnimation("idle_1", QvSprite::kEndless);
    }
    addQuestPlate(this, runningQuestName(), place());
    // The choices are not added here: they depend on the answer, which startRescueCheck turns into
    // buttons or an alert.
    startRescueCheck();
    MainModalLayers::onEnterAnimation(delay);
}

void RescuePushLayer::startRescueCheck() {
    const auto onAnswer = [this](int code, const std::string& receivedCode) {
        switch (code) {
            case ResultCode::RescuePending:
                // Must be stored before startAction, which prints it.
                rescueCode = receivedCode;
                startAction();
                break;
            case ResultCode::Success: offerComeBack("救援狀態", "救援成功！\n現在立刻繼續任務嗎？"); break;
            // Any other code goes to the common failure handling and adds no choices.
            default: showFailure(code);
        }
    };
    QvApiRescue::check(request(onAnswer, getMainScene()));
}

void RescuePushLayer::startAction() {
    addMessage(Qv::format("正在等待救援。\n救援代碼[ %s ]", rescueCode));
    // Both callbacks go to offerPaidRevival: one revives the player, the other opens the purchase
    // of points.
    const auto pay = [this] { startContinie(); };
    const auto buy = [this] { getMainScene()->showPurchasePoint(); };
    addChoice(kAccept, kPaidRevival, At::center(160, -210), Sound::Confirm,
              [this, pay, buy] { offerPaidRevival(this, pay, buy); });
    addChoice(kDecline, "放棄", At::center(-160, -210), Sound::Cancel, [this] { startFailure(); });
    // The shared text and the tracking need the running quest, so without one the two share
    // buttons are left out.
    if (!runningQuest()) return;

    // Despite its name, startLINE serves this button and goes through the general share call.
    addChoice(kShare, "Facebook募集", At::center(-130, 30, 1), Sound::Confirm, [this] { startLINE(); });
    const auto tweet = [this] { startTwitter(); };
    addChoice(kShortMessage, "Twitter募集", At::center(-130, -70, 1), Sound::Confirm, tweet, true, 32);
}

void RescuePushLayer::offerComeBack(const std::string& title, const std::string& message) {
    const auto comeBack = [this] { startComeBack(); };
    // Declining only closes this dialog; no request is sent.
    QvAlertLayer::show(this, title, message, comeBack, [this] { close(); });
}

void RescuePushLayer::startComeBack() {
    QvApiRescue::comeback(request([this](int code) { onResumeAnswer(code, true); }, getMainScene()));
}

void RescuePushLayer::startContinie() {
    const auto onAnswer = [this](int code) {
        // Help may arrive between the check and the payment. The server then reports that the
        // revival failed because the rescue succeeded, and the player is offered the ordinary
        // return instead.
        if (code == ResultCode::RescuedMeanwhile) {
            offerComeBack(kPaidRevival, "小判復活失敗。\n\n救援已成功！\n要立刻繼續任務嗎？");
        } else {
            onResumeAnswer(code, true);
        }
    };
    QvApiQuest::continue2(request(onAnswer, getMainScene()));
}

void RescuePushLayer::startLINE() { publish(QvNative::openShare, _makeLINEUrlString(), "RESCUE_LINE"); }

void RescuePushLayer::startTwitter() { publish(QvNative::openTwitter, _makeTwitterUrlString(), "RESCUE_TW"); }

// The common path of both share buttons. channel is the native function to call, and the main
// scene is marked as waiting only while that call runs.
void RescuePushLayer::publish(bool (*channel)(const std::string&), const std::string& text, const char* trackingEvent) {
    setMainSceneWait(true);
    channel(text);
    setMainSceneWait(false);
    // The event carries the quest's id, so nothing is tracked without a running quest.
    if (const QvMQuest* quest = runningQuest()) QvTracking::eventFirebase(trackingEvent, quest->id);
}

// Used for both channels. It names the map, the current dungeon level and, on a line of its own,
// the rescue code that a helper needs; without a running quest it is empty.
std::string RescuePushLayer::_makeLINEUrlString() const {
    if (!runningQuest()) return {};
    return Qv::format("[ 霧谷妖町 ]\n!!! 求救 !!!\n請到「%s」地下 %d 層救救我！", mapName(runningQuest()),
                      QvDQuest::getDungeonLevel()) +
           Qv::format("\n救援码:%s\n\n%s", rescueCode, "#霧谷妖町");
}
