/*
 * Plays out the end of a run in steps driven by timers, the server's answer and one tap. After the
 * transition the card appears and loadStart reports the outcome; a successful answer leads to
 * startResult, which stamps the card and, a second later, accepts a tap. The tap leads through an
 * optional talk and clear message to startNextScene, which drops the run's data and leaves for the
 * hub. The `busy` flag keeps taps from overtaking these steps.
 */
#include "dungeon/quest/DungeonResult.h"

#include <algorithm>

#include "data/master/QvMDungeon.h"
#include "data/master/QvMQuest.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDPresent.h"
#include "data/store/QvDQuest.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/floor/WqDungeonManager.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "dungeon/hud/DungeonMobStatus.h"
#include "flow/hub/MainScene.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvNative.h"
#include "frame/QvTracking.h"
#include "net/QvApiQuest.h"

namespace {

enum Timer { ReportTimer = 1, StampTimer, StampSoundTimer, ReadyTimer, HubTimer };

/// Also their z-orders.
constexpr int kCardTag = 30;
constexpr int kCoverTag = 80;
constexpr int kTalkZ = 99;
/// The first clear of these asks for a review in the store.
constexpr int kReviewQuests[] = {5, 9, 14};

// Can be null. It is looked up anew on each call, and the last use comes before startNextScene
// removes the run's data.
const QvMQuest* runningQuest() { return QvDQuest::getInstance()->getDataMaster(); }

/// How the stamp, and the card under it, settle.
Action* bounce(float scale) {
    // Overshoots to `scale` in 0.2 seconds and returns to full size in another 0.1.
    return act::sequence({act::easeBounceOut(act::scaleTo(0.2f, scale)), act::scaleTo(0.1f, 1)});
}

}  // namespace

Scene* DungeonResult::createScene(QvMDungeon* dungeon, ResultType type) {
    return Scene::createWith(make<DungeonResult>(dungeon, type));
}

void DungeonResult::open(QvMDungeon* dungeon, ResultType type) {
    Director::getInstance()->replaceScene(createScene(dungeon, type), 0.5f);
}

DungeonResult::DungeonResult(QvMDungeon* dungeon, ResultType type) : dungeon(dungeon), resultType(type) {}

DungeonResult::~DungeonResult() = default;

void DungeonResult::onEnter() {
    Layer::onEnter();
    frames::addSheet("103/300.plist");
    if (resultType == ResultType::Clear) QvAudio::fadeinMusic(Music::Result);
    // Hides the picture while the scenes cross-fade; onTransitionEnd finds it by its tag and fades
    // it out.
    addChild(ColorLayer::create({10, 10, 10}), kCoverTag, kCoverTag);
    Qv::makeBackBand(this);
    Qv::addPixelArt(this, "103/000.pvr.ccz", At::center());
    addTouchListener(
        {.swallow = true, .onBegan = [](const Touch&) { return true; }, .onEnded = [this](const Touch&) { onTap(); }});
}

void DungeonResult::onTransitionEnd() {
    Qv::fadeOutAndRemove(getChildByTag(kCoverTag), 0.5f);
    Qv::addSprite(this, "103.300.0.png", At::top(0, 0, 0), 50)->setAnchorPoint({0, 1});

    Sprite* keeper = Qv::addPixelArt(this, "103.300.10.png", At::bottom(260, -60, 0), 5);
    keeper->setAnchorPoint({0.5f, 0});
    keeper->setScale(2);
    Qv::fadeIn(keeper, 0.3f);

    addCard();
    Qv::startLoading(this);
    const auto report = [this] { loadStart(); };
    Qv::addSchedule(this, 0.2f, report, ReportTimer);
}

void DungeonResult::addCard() {
    // Loaded only now, because a hub screen that fades out under this scene unloads the same sheet as it goes.
    frames::addSheet("103/100.plist");
    const QvORescue* rescue = QvDQuest::getInstance()->getRescueData();
    const QvMQuest* quest = runningQuest();
    // A rescue's card takes precedence over that of the quest. With neither, the scene goes on
    // without a card, so addStamp has to check for one.
    Sprite* card = rescue ? rescue->createDetailView() : quest ? quest->createDetailView() : nullptr;
    if (!card) return;
    Qv::add(this, card, At::center(-80, 0, 1), kCardTag, kCardTag)->setAnchorPoint({1, 0.5f});
    Qv::fadeIn(card, 0.3f);
}

void DungeonResult::loadStart() {
    switch (resultType) {
        case ResultType::Clear: return loadResult();
        case ResultType::Escape: return loadEscape();
        case ResultType::Failure: return loadFailure();
        case ResultType::AwaitingRescue: {
            const auto stamp = [this] { startResult(); };
            // With nothing to report, no answer handler runs here. That is why startResult ends
            // the loading display itself.
            return Qv::addSchedule(this, 0.4f, stamp, StampTimer);
        }
    }
}

void DungeonResult::loadResult() { QvApiQuest::result(dungeon, answerHandler()); }

void DungeonResult::loadEscape() { QvApiQuest::escape(dungeon, answerHandler()); }

void DungeonResult::loadFailure() { QvApiQuest::failure(answerHandler()); }

ResultCallback DungeonResult::answerHandler() {
    // The extra reference keeps the layer alive until the answer arrives, even if its scene has
    // been left.
    return [this, keepAlive = RefPtr(this)](int code) {
        Qv::finishLoading(this);
        switch (code) {
            case ResultCode::Success: return startResult();
            case ResultCode::QuestInterrupted: return QvDQuest::getInstance()->restoreQuest(this);
            // The alert's callback goes back through loadStart, which repeats the report for the
            // same outcome. Taps stay locked meanwhile, so the result cannot be skipped before the
            // report succeeds.
            default: return DialogParts::showNetworkAlert(this, [this] { loadStart(); });
        }
    };
}

void DungeonResult::startResult() {
    Qv::finishLoading(this);
    QvSystem* system = QvSystem::getInstance();
    // goToHub reads this step again and sends a cleared run to the shrine.
    if (system->getTutorialStep() == TutorialStep::Departed) system->setTutorialStep(TutorialStep::QuestCleared);
    addStamp();
    const auto takeTaps = [this] { busy = false; };
    Qv::addSchedule(this, 1, takeTaps, ReadyTimer);
}

void DungeonResult::addStamp() {
    // The enum's values pick the picture: Clear is 0 and takes 103.300.1.png, AwaitingRescue is 3
    // and takes 103.300.4.png. Reordering the enum would change the stamps.
    Sprite* stamp = Sprite::createWithFrameName(Qv::format("103.300.%d.png", static_cast<int>(resultType) + 1));
    if (!stamp) return;
    Qv::add(this, stamp, At::center(-110, 210, 1), 60);
    stamp->setScale(1.4f);
    stamp->setOpacity(0);
    stamp->runAction(
        act::sequence({act::delay(0.35f), act::spawn({act::fadeIn(0.3f), act::scaleTo(0.3f, 1)}), bounce(0.95f)}));
    // The stamp waits 0.35 seconds and shrinks for 0.3, so the card starts its own bounce at 0.65,
    // just when the stamp lands. These delays must change together.
    if (Node* card = getChildByTag(kCardTag)) card->runAction(act::sequence({act::delay(0.65f), bounce(0.98f)}));
    const auto thump = [] { DungeonSound::play(DungeonSound::Stamp); };
    Qv::addSchedule(this, 0.35f, thump, StampSoundTimer);
}

void DungeonResult::onTap() {
    // The exchange locks taps again in the same step that tests them, so a second tap cannot start
    // the talk or the exit twice.
    if (std::exchange(busy, true)) return;
    QvAudio::playSound(Sound::Confirm);
    if (!checkTalk()) checkClearMessage();
}

bool DungeonResult::isFirstClear() const {
    const QvDQuest* run = QvDQuest::getInstance();
    const QvMQuest* quest = runningQuest();
    // The count is compared with 1, not 0, so this run's clear must already be in it. Rescues do
    // not qualify, whatever the count.
    return resultType == ResultType::Clear && quest && run->getClearCount(quest->id) == 1 && !run->getRescueData();
}

bool DungeonResult::checkTalk() {
    constexpr auto kEvent = QvTalkLayer::TalkLayerEvent::DungeonResult;
    if (!isFirstClear() || !QvTalkLayer::isExistTalkFile(kEvent, runningQuest()->id, 0)) return false;
    QvTalkLayer* talk = QvTalkLayer::create(kEvent, runningQuest()->id, 0);
    if (!talk) return false;
    // The talk's end takes up the step that onTap leaves out when this returns true. On every
    // false return onTap goes on by itself.
    talk->onEnd = [this] { checkClearMessage(); };
    addChild(talk, kTalkZ);
    return true;
}

void DungeonResult::checkClearMessage() {
    const QvMQuest* quest = runningQuest();
    // Sent for repeated clears too, unlike eventQuestClear below, which is kept for the first.
    if (quest && resultType == ResultType::Clear) QvTracking::eventFirebase("QUEST_CLEAR", quest->id);
    if (!isFirstClear()) return startNextScene();

    // isFirstClear is true only with a running quest, so `quest` is not null from here on.
    QvTracking::eventQuestClear(quest->id);
    if (std::ranges::count(kReviewQuests, quest->id.get()) > 0) QvNative::openAppReview();
    if (quest->clearMessage.empty()) return startNextScene();
    QvAudio::playSound(Sound::Reward);
    QvAlertLayer::show(this, "任務成功！", quest->clearMessage, [this] { startNextScene(); });
}

void DungeonResult::startNextScene() {
    Qv::startLoading(this);
    QvAudio::fadeoutMusic();
    // A run that waits for rescue must survive the return to the hub, so its data stays.
    if (resultType != ResultType::AwaitingRescue) QvDQuest::getInstance()->removeData();
    QvLayout::removeFile(DungeonMainUI::kLayoutFile);
    QvLayout::removeFile(DungeonMobStatus::kLayoutFile);
    WqDungeonManager::getInstance()->reset();
    const auto leave = [this] { goToHub(); };
    Qv::addSchedule(this, 0.6f, leave, HubTimer);
}

void DungeonResult::goToHub() const {
    using Layers = MainScene::Layers;
    QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Dungeon);
    // A run awaiting rescue returns to the bathhouse, and the others go home, except for a clear
    // at the QuestCleared tutorial step, which goes to the shrine.
    Layers screen = resultType == ResultType::AwaitingRescue ? Layers::Bathhouse : Layers::Home;
    if (resultType == ResultType::Clear) {
        QvDPresent::getInstance()->setUpdateTime(QvDPresent::kStale);
        if (QvSystem::getInstance()->getTutorialStep() == TutorialStep::QuestCleared) screen = Layers::Shrine;
    }
    Director::getInstance()->replaceScene(MainScene::createScene(screen), 0.6f);
}
