/*
 * Builds the shrine's menu to suit the tutorial step that is read on entry. Outside the tutorial
 * all four entries and the main menu appear; during it only the draw is offered, and at two of its
 * steps a talk is laid over the screen. The tutorial ends through one helper, run by the end of
 * the closing talk or, when that talk cannot be created, by a schedule.
 */
#include "commerce/shrine/LotteryMenuLayer.h"

#include "commerce/shrine/LotteryGachaLayer.h"
#include "commerce/shrine/LotteryHelperMenuLayer.h"
#include "commerce/shrine/LotteryShopLayer.h"
#include "commerce/shrine/ShrineParts.h"
#include "data/store/QvDQuest.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvTracking.h"

namespace {

constexpr char kSheet[] = "106/100.plist";
constexpr int kWelcomeSound = 104;
/// Its first clear opens the helpers' screens.
constexpr int kHelperQuest = 4;

// The step is stored before the change of screen, so that what is built for Home already reads the
// new one.
void endTutorial(MainScene* hub) {
    QvTracking::eventFirebase("TUTORIAL_END", 0);
    QvSystem::getInstance()->setTutorialStep(QvSystem::kTutorialEnd);
    hub->changeMenuLayer(MainScene::Layers::Home);
}

}  // namespace

void LotteryMenuLayer::onEnterAnimation(float delay) {
    const int step = QvSystem::getInstance()->getTutorialStep();
    const bool inTutorial = step != TutorialStep::None;
    MainScene* hub = getMainScene();
    if (!startTutorialTalk(step)) {
        // Nothing more is built on this path. The change to Home waits for the delay instead of
        // happening in the middle of this entrance.
        Qv::addSchedule(
            this, delay, [hub] { endTutorial(hub); }, "end_tutorial");
        return;
    }

    hub->addTitle();
    if (!inTutorial) addMainMenu();
    addTalkButton(MainScene::Layers::Shrine);
    say(kShrineKeeper, Face::Calm, "您好，村長。\n嘻嘻，還專程來見我呀？");
    addEntryTo<LotteryGachaLayer>("抽籤", 0);
    if (!inTutorial) addLaterEntries();
    // This comes to 0.06 s for each entry: one in the tutorial, four outside it.
    MainLayers::onEnterAnimation(delay + (inTutorial ? 0.06f : 0.24f));
}

bool LotteryMenuLayer::startTutorialTalk(int step) {
    MainScene* hub = getMainScene();
    if (step == TutorialStep::QuestCleared) {
        hub->addChild(QvTalkLayer::createTutorial(TutorialTalk::Shrine), ZOrder::Talk);
    } else if (step == TutorialStep::GachaDrawn) {
        QvTalkLayer* talk = QvTalkLayer::createTutorial(TutorialTalk::Closing);
        if (!talk) return false;
        // The callback holds the hub alone, so it does not depend on this layer when the talk
        // ends.
        talk->onEnd = [hub] { endTutorial(hub); };
        hub->addChild(talk, ZOrder::Talk);
    }
    // Also reached at every step without a talk, so that the menu is built as usual.
    return true;
}

void LotteryMenuLayer::addLaterEntries() {
    addEntryTo<LotteryShopLayer>("小判商店", 1);
    addEntry("購買小判", 2, [this] { getMainScene()->showPurchasePoint(); });
    QvMenuChild* helpers = addEntryTo<LotteryHelperMenuLayer>("付喪神", 3);
    // The entry is added in any case, but stays disabled while the quest has 0 clears.
    helpers->setEnable(QvDQuest::getInstance()->getClearCount(kHelperQuest) > 0, true);
}

void LotteryMenuLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Shrine, kWelcomeSound); }

void LotteryMenuLayer::loadResource() {
    QvAudio::getInstance()->loadWithFileNo(SoundGroup::Shrine);
    frames::addSheet(kSheet);
}

// Has to give back the same sound group and sheet that `loadResource` took.
void LotteryMenuLayer::releseResource() {
    QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Shrine);
    frames::removeSheet(kSheet);
}
