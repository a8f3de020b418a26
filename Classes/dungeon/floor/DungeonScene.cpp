/*
 * Runs one dungeon floor from construction to exit. Entering the scene builds the parts in order
 * of dependence, with `errorCode` marking the step in progress; once the transition ends, that
 * code decides between starting play and reporting an error. Parts reach one another through the
 * static getters, which read the file-wide `instance`. From then on `playState` and the character
 * manager's turn phase govern the floor, and stairs, suspension, death and errors each move it to
 * another state. Going down a floor advances the count kept in `QvDQuest` before any save is
 * written.
 */
#include "dungeon/floor/DungeonScene.h"

#include "data/master/QvMDungeon.h"
#include "data/master/QvMHelperTalk.h"
#include "data/master/QvMQuest.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDQuest.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChanger.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonController.h"
#include "dungeon/floor/DungeonControllerABS.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonMapInfo.h"
#include "dungeon/floor/FloorReport.h"
#include "dungeon/floor/FloorTitle.h"
#include "dungeon/hud/DungeonFailure.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "dungeon/hud/DungeonMobStatus.h"
#include "dungeon/hud/DungeonSuccess.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvCodec.h"
#include "frame/QvKit.h"
#include "net/QvApiMap.h"

namespace {

using HelperTalk = QvMHelperTalk::HelperTalkType;

// Ids for `Qv::addSchedule` on this scene. Start, clear and defeat each have their own, so none
// stands in the way of another.
enum Timer { kStartTimer = 1, kClearTimer = 2, kDefeatTimer = 6 };

constexpr int kStatusSheetTag = 19;
constexpr int kFastMode = 1;
constexpr Color3 kAnnouncementColor{255, 0, 0};

/// How a floor of a special type greets the player.
struct Announcement {
    QvMDungeon::FloorType type;
    int sound;
    const char* text;
    HelperTalk talk;
};

constexpr Announcement kAnnouncements[] = {
    {QvMDungeon::FloorType::Paradise, DungeonSound::Paradise, "是樂園！！！", HelperTalk::Paradise},
    {QvMDungeon::FloorType::HauntedHouse, DungeonSound::HauntedHouse, "是鬼屋！！！", HelperTalk::HauntedHouse},
};

// Set in `init` and read by every static getter, so it must be in place before `build` runs.
DungeonScene* instance = nullptr;

const QvMQuest* runningQuest() { return QvDQuest::getInstance()->getDataMaster(); }

}  // namespace

// `create` has already run `init` by the time the dungeon is assigned, so `init` must not use
// `dungeon`. `build` may, because it waits for `onEnter`.
Scene* DungeonScene::createScene(QvMDungeon* dungeon) {
    DungeonScene* floor = create();
    floor->dungeon = dungeon;
    return Scene::createWith(floor);
}

DungeonScene* DungeonScene::getInstance() { return instance; }
DungeonMap* DungeonScene::getMapManager() { return instance ? instance->mapManager : nullptr; }
DungeonChar* DungeonScene::getCharManager() { return instance ? instance->charManager : nullptr; }
DungeonMainUI* DungeonScene::getMainUI() { return instance ? instance->mainUI : nullptr; }
DungeonMapInfo* DungeonScene::getMapInfo() { return instance ? instance->mapInfo : nullptr; }
DungeonHistory* DungeonScene::getHistory() { return instance ? instance->history : nullptr; }
QvDGCharMe* DungeonScene::getMe() { return getCharManager() ? getCharManager()->getMe() : nullptr; }
float DungeonScene::getSpeed() { return instance ? instance->speed : kNormalSpeed; }

void DungeonScene::addHistoryLog(const std::string& text, Color3 color) {
    if (DungeonHistory* log = getHistory()) log->addHistory(text, color);
}

bool DungeonScene::isAwaitingInput() {
    // `getMe` goes through both `instance` and the character manager, so a character that is found
    // proves both exist. The dereferences that follow rely on this test coming first.
    const QvDGCharMe* me = getMe();
    return me && instance->playState == PlayState::Playing && getCharManager()->turnPhase == TurnPhase::Player &&
           me->actionState == ActionState::Ready && me->hp > 0;
}

DungeonScene::~DungeonScene() {
    // The next floor can register itself while this one is still alive. Without the comparison,
    // the late destruction of the old scene would wipe out the pointer to the new one.
    if (instance == this) instance = nullptr;
}

bool DungeonScene::init() {
    instance = this;
    if (QvSystem::getInstance()->param.mode_speed == kFastMode) speed = kFastSpeed;
    return true;
}

void DungeonScene::onEnter() {
    Layer::onEnter();
    // A failure is only recorded here and is acted on in `onTransitionEnd`. If
    // `DungeonChar::create` throws, for example, the code stays at 200 and the report goes out
    // once the transition is over.
    try {
        build();
    } catch (const std::exception& error) {
        errorMessage = Qv::format("[%s] %s", "DungeonScene::onEnter()", error.what());
    } catch (...) {
        // `errorCode` still tells where the build stopped.
    }
}

// Each part builds itself as it is added, and finds itself and the earlier ones through the static getters.
void DungeonScene::build() {
    // Each code is set before its step begins, and `None` only after the last one. An early return
    // or an exception therefore leaves the code of the step that failed.
    errorCode = FloorError::Map;
    Qv::addSprite(this, "010/000.pvr.ccz", At::center(), FloorZ::Background);
    addTitleCover();

    camera = Layer::create();
    camera->setIgnoreAnchor(false);
    // `_getCameraPos` assumes that the layer scales about its own origin. Another anchor would
    // shift the map at every change of zoom.
    camera->setAnchorPoint({0, 0});
    camera->setPosition(_getCenterPos());
    camera->setScale(zoom);
    addChild(camera, FloorZ::Camera);

    mapManager = DungeonMap::create();
    camera->addChild(mapManager);
    // A map without any extent has no floor to play on. The narrower code tells this apart from a
    // failure while the map was being made.
    if (mapManager->size == Size()) {
        errorCode = FloorError::NoFloor;
        return;
    }

    errorCode = FloorError::Overlays;
    mapInfo = DungeonMapInfo::create();
    addChild(mapInfo, FloorZ::Minimap);
    setController();
    history = DungeonHistory::create();
    addChild(history, FloorZ::Log);

    errorCode = FloorError::Characters;
    charManager = DungeonChar::create();
    addChild(charManager);

    errorCode = FloorError::Hud;
    mainUI = make<DungeonMainUI>();
    if (!mainUI) return;
    addChild(mainUI, FloorZ::Hud);

    errorCode = FloorError::Camera;
    // This comes last because the target is the player's character, which exists only once the
    // character manager is built.
    cameraSetTarget(getMe());
    errorCode = FloorError::None;
}

void DungeonScene::addTitleCover() {
    ColorLayer* cover = FloorTitle::addCover(this);
    cover->setGlobalZOrder(FloorTitle::kCoverZ);
    // The labels get a global order of their own, 21 against the cover's 20, so that the cover
    // does not hide them. They start fading at once, while the cover stays until the transition
    // ends.
    for (Label* label : {FloorTitle::addCaption(cover, 0), FloorTitle::addFloorNumber(cover, 0)}) {
        label->setGlobalZOrder(FloorTitle::kCoverZ + 1);
        label->runAction(act::fadeOut(1.3f));
    }
}

void DungeonScene::setController() {
    // The old pad goes first, because it unloads the sheet that the new one needs.
    removeChild(controller);
    // Either branch overwrites `controller`, so the pointer to the removed pad does not outlive
    // this method.
    if (DungeonPad::isFixedPadChosen()) {
        controller = DungeonControllerABS::create();
    } else {
        controller = DungeonController::create();
    }
    addChild(controller, FloorZ::Pad);
}

void DungeonScene::onTransitionEnd() {
    if (errorCode != FloorError::None) {
        exceptionError();
        return;
    }
    // The cover is certain to exist here, since a build that ended with `None` has added it. Its
    // fade lasts as long as the delay below, so play begins as the floor comes into view.
    getChildByTag(FloorTitle::kCoverTag)->runAction(act::sequence({act::fadeOut(0.5f), act::removeSelf()}));
    Qv::addSchedule(
        this, 0.5f, [this] { startPlay(); }, kStartTimer);
}

void DungeonScene::startPlay() {
    // When a talk opens, its `onEnd` starts play later and the announcement is left out. Until
    // then `playState` stays `NotStarted`, which keeps `isAwaitingInput` false.
    if (startEntryTalk()) return;
    onStart();
    announceFloor();
}

bool DungeonScene::startEntryTalk() {
    const QvDQuest* run = QvDQuest::getInstance();
    const QvMQuest* quest = runningQuest();
    // The talk belongs to a quest that has not been cleared yet, and a rescue run goes without it.
    if (!quest || run->getClearCount(quest->id) > 0 || run->getRescueData()) return false;

    constexpr auto kOccasion = QvTalkLayer::TalkLayerEvent::DungeonEntry;
    const int floor = QvDQuest::getDungeonLevel();
    if (!QvTalkLayer::isExistTalkFile(kOccasion, quest->id, floor)) return false;
    QvTalkLayer* talk = QvTalkLayer::create(kOccasion, quest->id, floor);
    // Returning false lets `startPlay` go on as usual, so a talk that cannot be created does not
    // hold up the floor.
    if (!talk) return false;
    talk->onEnd = [this] { onStart(); };
    addChild(talk, FloorZ::Talk);
    return true;
}

void DungeonScene::announceFloor() {
    const bool isFirstFloor = runningQuest() && QvDQuest::getDungeonLevel() == runningQuest()->firstFloor;
    const QvMDungeon::FloorType type = dungeon->type;
    const Announcement* special = std::ranges::find(kAnnouncements, type, &Announcement::type);
    // `find` gives the end of the table for a type without an entry. On a first floor of a special
    // type, the helper speaks the special line instead of the one for setting out.
    if (special != std::end(kAnnouncements)) {
        QvAudio::fadeinMusic(dungeon->music);
        DungeonSound::play(special->sound);
        addHistoryLog(special->text, kAnnouncementColor);
        mainUI->actionHelperTalk(special->talk, 0);
        getMe()->actionEmotion(QvDGChar::Emotion::Surprise);
    } else if (isFirstFloor) {
        mainUI->actionHelperTalk(HelperTalk::SettingOut, 0);
    }
    if (isFirstFloor) getMe()->addEquipOnLog();
}

// `isAwaitingInput` needs both values, so setting only one would leave the player unable to act.
void DungeonScene::onStart() {
    playState = PlayState::Playing;
    charManager->turnPhase = TurnPhase::Player;
}

bool DungeonScene::checkRescueLevel() {
    const QvORescue* rescue = QvDQuest::getInstance()->getRescueData();
    // The test also holds below the rescue's floor: with `floor` at 5, levels 5 and 6 give true
    // and level 4 gives false.
    return rescue && QvDQuest::getDungeonLevel() >= rescue->floor;
}

void DungeonScene::nextLevel() {
    playState = PlayState::Leaving;
    DungeonSound::play(DungeonSound::Stairs);
    // The character's data is brought up to date before `descend`, which may write the save.
    getMe()->updateMobData();

    // With a last floor of 10, level 9 goes down and level 10 clears the quest. Without a quest
    // there is no floor to go on to, so that counts as cleared too.
    if (runningQuest() && QvDQuest::getDungeonLevel() < runningQuest()->lastFloor) {
        descend();
        Director::getInstance()->replaceScene(DungeonChanger::createScene(), 0.5f);
    } else {
        playState = PlayState::Success;
        Qv::addSchedule(
            this, 0.5f, [this] { addChild(make<DungeonSuccess>(), FloorZ::Dialog); }, kClearTimer);
    }
}

void DungeonScene::nextAndPause() {
    if (beforePause) return;
    // Floor and save are taken before `descend` changes them. The guard above keeps a repeated
    // call from replacing them with values that have already moved on.
    beforePause = BeforePause{QvDQuest::getDungeonLevel(), Qv::loadFile(QvDQuest::kSaveFile)};
    playState = PlayState::Leaving;
    getMe()->updateMobData();
    descend();
}

void DungeonScene::cancelPause() {
    if (!beforePause) return;
    if (QvOQuest* run = QvDQuest::getInstance()->getData()) run->floor = beforePause->floor;
    // An empty copy means there was no save to put back, so the file that `descend` may have
    // written is removed.
    if (beforePause->save.empty()) {
        Qv::removeFile(QvDQuest::kSaveFile);
    } else {
        Qv::saveFile(QvDQuest::kSaveFile, beforePause->save);
    }
    playState = PlayState::Playing;
    // Clearing the record allows the floor to be suspended again.
    beforePause.reset();
}

void DungeonScene::descend() {
    // The level is raised first so that the save names the new floor. While `checkRescueQuestNow`
    // holds, nothing is saved.
    QvDQuest::countupDungeonLevel();
    if (!QvDQuest::getInstance()->checkRescueQuestNow()) QvDQuest::saveDungeonData();
}

void DungeonScene::deathFailure() {
    playState = PlayState::Dead;
    QvAudio::fadeoutMusic();
    getMe()->updateMobData();
    Qv::addSchedule(
        this, 2, [this] { addChild(make<DungeonFailure>(), FloorZ::Dialog); }, kDefeatTimer);
}

void DungeonScene::showMobStatus(bool closable) {
    // The sheet is looked up by its tag, so an open one is closed before another takes the same
    // tag.
    hideMobStatus();
    auto* sheet = make<DungeonMobStatus>();
    sheet->closable = closable;
    addChild(sheet, FloorZ::StatusSheet, kStatusSheetTag);
}

void DungeonScene::hideMobStatus() {
    if (auto* sheet = getChildByTag<DungeonMobStatus>(kStatusSheetTag)) sheet->closeMobStatus();
}

void DungeonScene::refreshMobStatus() {
    if (auto* sheet = getChildByTag<DungeonMobStatus>(kStatusSheetTag)) {
        sheet->refreshMobStatus();
        sheet->refreshMobEquip();
    }
}

void DungeonScene::exceptionError(int code, const std::string& message) {
    // The three overloads form a chain: this one stores the message, the next stores the code, and
    // the last reports both. Calling a shorter one keeps whatever was stored before.
    errorMessage = message;
    exceptionError(code);
}

void DungeonScene::exceptionError(int code) {
    errorCode = code;
    exceptionError();
}

void DungeonScene::exceptionError() {
    Qv::startLoading(this);
    playState = PlayState::Error;
    // After a failed build the title cover may still be up, since only a successful start fades it
    // out.
    removeChildByTag(FloorTitle::kCoverTag);
    // The report is put together now, while the floor still stands. The reply comes later, so the
    // callback holds a reference that keeps the scene alive until the loading sign is gone and the
    // alert is shown. The result is ignored, so the player is led to the title either way.
    QvApiMap::error(makeFloorReport(errorCode, errorMessage), [self = RefPtr(this)](int) {
        Qv::finishLoading(self);
        const std::string message = Qv::format("%s\n\n[ %d ]", "發生系統錯誤。\n即將返回標題界面。", self->errorCode);
        QvAlertLayer::show(self, "系統錯誤", message, Qv::goTitleScene);
    });
}
