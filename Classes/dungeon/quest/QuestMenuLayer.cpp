/*
 * Builds the bathhouse menu, which leads to the quests, the rescues and the bath. The entries
 * depend on the tutorial step and on whether the player waits for a rescue, and a wait also blocks
 * what the other entries do. The bath runs in steps: callApiBathTime checks the fee and asks,
 * bathe sends the request, and the healing animation plays only after the server has agreed.
 */
#include "dungeon/quest/QuestMenuLayer.h"

#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/quest/BathHealingAnimationLayer.h"
#include "dungeon/quest/Bathhouse.h"
#include "dungeon/quest/QuestGroupLayer.h"
#include "dungeon/rescue/RescueMenuLayer.h"
#include "dungeon/rescue/RescuePushLayer.h"
#include "flow/talk/QvTalkLayer.h"
#include "net/QvApiHome.h"
#include "net/QvHttp.h"

namespace {

constexpr char kBath[] = "入浴";
constexpr int kBathZ = 99;

}  // namespace

void QuestMenuLayer::onEnterAnimation(float delay) {
    MainScene* hub = getMainScene();
    const int step = QvSystem::getInstance()->getTutorialStep();
    if (step == TutorialStep::Registered) {
        hub->addChild(QvTalkLayer::createTutorial(TutorialTalk::QuestList), ZOrder::Talk);
    }

    hub->addTitle();
    if (step == TutorialStep::None) addMainMenu();
    addTalkButton(MainScene::Layers::Bathhouse);
    say(Bathhouse::kMistress, Face::Calm, "哎喲，來啦。\n今天你要去哪兒？");
    // The entries are added while this argument is worked out, so they exist before the base
    // animation starts. Each one adds 0.06 to the delay: three entries give 0.18 more.
    MainLayers::onEnterAnimation(0.06f * static_cast<float>(addEntries()) + delay);
}

int QuestMenuLayer::addEntries() {
    // Checked at the tap and not when the menu is built, so a wait that begins or ends while the
    // menu is open still counts.
    const auto refuseQuests = [this] { return refuseWhileWaiting("挑戰任務", "正在委託救援\n無法挑戰任務。"); };
    int count = 0;
    if (QvDQuest::getInstance()->checkRescueWait()) {
        addEntry("救援情況", count++, [this] { addModalLayer(RescuePushLayer::create()); });
    }
    // count++ passes the current slot and moves on to the next, so an entry left out leaves no
    // gap. In the tutorial, where the rescue entry is missing, the bath moves up one slot.
    addEntry("通常任務", count++, [this, refuseQuests] {
        if (!refuseQuests()) openScreen<QuestGroupLayer>();
    });
    if (QvSystem::getInstance()->getTutorialStep() == TutorialStep::None) {
        QvMenuChild* entry = addEntry("救援任務", count++, [this, refuseQuests] {
            if (!refuseQuests()) openScreen<RescueMenuLayer>();
        });
        // Outside the tutorial the entry is always there; until rescues are open it is merely
        // disabled.
        entry->setEnable(Bathhouse::isRescueOpen(), true);
    }
    addEntry(kBath, count++, [this] {
        if (!refuseWhileWaiting(kBath, "正在委託救援\n無法入浴。")) callApiBathTime();
    });
    return count;
}

bool QuestMenuLayer::refuseWhileWaiting(const std::string& title, const std::string& message) {
    if (!QvDQuest::getInstance()->checkRescueWait()) return false;
    QvAlertLayer::show(this, title, message);
    return true;
}

void QuestMenuLayer::callApiBathTime() {
    // Drops the call while the main scene is waiting, before anything is shown.
    if (getMainSceneWait()) return;
    const int fee = QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::Quest, QvParamMaster::Keys::BathFee);
    const int balance = QvDUser::getData()->bank;
    // A balance equal to the fee is enough. With a fee of 300 and a balance of 120, the alert
    // names 300 and the missing 180.
    if (fee > balance) {
        QvAlertLayer::show(this, kBath,
                           Qv::format("入浴費%s錢\n\n入浴還需要\n%s錢。\n\n需要的錢\n請先存到蛤蟆金庫。",
                                      Qv::toMoney(fee), Qv::toMoney(fee - balance)));
        return;
    }
    const std::string question = Qv::format("可以恢復妖精的體力。\n\n要入浴？\n\n費用 %s錢\n(存款 %s錢)",
                                            Qv::toMoney(fee), Qv::toMoney(balance));
    const auto accept = [this] { bathe(); };
    // The request is sent only from the accept callback; declining does nothing.
    QvAlertLayer::show(this, kBath, question, accept, [] {});
}

void QuestMenuLayer::bathe() {
    const auto onAnswer = [this](int code) {
        if (code != ResultCode::Success) {
            QvHttp::checkStatusCode(code, this);
            return;
        }
        // The sound and the closing alert hang on the end of the animation, so they do not cover
        // it.
        addChild(BathHealingAnimationLayer::create(), kBathZ)->onEnd = [this] {
            QvAudio::playSound(Sound::Heal);
            QvAlertLayer::show(this, kBath, "泡得真舒服！");
        };
    };
    QvApiHome::bathTime(request(onAnswer, getMainScene()));
}

void QuestMenuLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Bathhouse, Bathhouse::kSplashSound); }

void QuestMenuLayer::loadResource() {
    QvAudio::getInstance()->loadWithFileNo(SoundGroup::Bathhouse);
    frames::addSheet(Bathhouse::kSheet);
}

// Mirrors loadResource: each sound group and sheet loaded there must be released here.
void QuestMenuLayer::releseResource() {
    QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Bathhouse);
    frames::removeSheet(Bathhouse::kSheet);
}
