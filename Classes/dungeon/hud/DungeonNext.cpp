/*
 * Asks whether to go on to the next floor, with a third answer that also suspends the run where
 * canSuspend allows it. The question and the buttons are added once the band has faded in, and
 * only then does the menu react. Going on or staying calls the owner's function and fades the
 * dialog out. Suspending sends a request instead, and onPauseAnswer decides whether the dialog
 * closes, stays open or sends it again.
 */
#include "dungeon/hud/DungeonNext.h"

#include "data/master/QvMDungeon.h"
#include "data/master/QvMQuest.h"
#include "data/store/QvDQuest.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "flow/Tutorial.h"
#include "frame/Callback.h"
#include "net/QvApiQuest.h"

using namespace DialogParts;

namespace {

constexpr char kTitleTimer[] = "title";
constexpr char kRetryTimer[] = "retry";
constexpr char kSuspendTitle[] = "中斷";
constexpr float kFadeSeconds = 0.15f;
/// As the `save` of `QvApiQuest::next`.
constexpr int kSuspend = 1;

// False without quest data, on the last floor, during a rescue and in the tutorial. With a last
// floor of 10, level 9 can still be suspended but level 10 can't, as no floor follows it.
bool canSuspend() {
    const QvDQuest* run = QvDQuest::getInstance();
    const QvMQuest* quest = run->getDataMaster();
    return quest && QvDQuest::getDungeonLevel() < quest->lastFloor && !run->getRescueData() &&
           QvSystem::getInstance()->getTutorialStep() == TutorialStep::None;
}

void swoopIn(QvMenuChild* button) {
    button->setOpacity(0);
    button->setScale(1.5f);
    button->runActionSafe(act::spawn({act::fadeIn(0.3f), act::scaleTo(0.3f, 1)}));
}

}  // namespace

void DungeonNext::onEnter() {
    FloorDialog::onEnter();
    addBand(kFadeSeconds);
    openAfter(kFadeSeconds, [this] { startAction(); });
}

void DungeonNext::startAction() {
    // Null when the character has no picture; the question is then asked without one.
    if (QvSprite* character = addCharacter(At::center(-200, 35), 5)) {
        character->runAction(act::fadeIn(kFadeSeconds));
        character->runAnimation("walk_1", QvSprite::kEndless);
    }
    addQuestion();
    addAnswers();
}

void DungeonNext::addQuestion() {
    TextStyle placeStyle = kPlaceStyle;
    placeStyle.align = TextAlign::Left;
    const std::string place = placeText(QvDQuest::getInstance()->getDataMaster(), QvDQuest::getDungeonLevel());
    Qv::fadeIn(Qv::addLabel(this, place, 26, placeStyle, At::center(-50, 110), 5), kFadeSeconds);
    Qv::fadeIn(Qv::addLabel(this, "要去下一層嗎？", 28, {.align = TextAlign::Left}, At::center(-50, 60), 5),
               kFadeSeconds);
}

void DungeonNext::addAnswers() {
    // The lambdas read onNext and onClose through the dialog when a button is tapped, not when it
    // is made.
    const auto goOn = [this] { answer(Sound::Confirm, onNext); };
    const auto stay = [this] { answer(Sound::Cancel, onClose); };
    const auto suspend = [this] {
        QvAudio::playSound(Sound::Tap);
        startPause();
    };
    swoopIn(addChoice(this, menu, kAccept, "前進", 32, At::center(240, -85), 20, goOn));
    swoopIn(addChoice(this, menu, kDecline, "放棄", 32, At::center(-240, -85), 20, stay));
    if (canSuspend()) swoopIn(addChoice(this, menu, kAlternative, "前進\n並中斷", 34, At::center(0, -85), 20, suspend));
}

void DungeonNext::answer(int sound, const std::function<void()>& function) {
    QvAudio::playSound(sound);
    // Called while the dialog is still in place; the fade and the removal start only afterwards.
    callIfSet(function);
    startClose();
}

void DungeonNext::startClose() { fadeAway(kFadeSeconds); }

void DungeonNext::startPause() {
    DungeonScene* floor = DungeonScene::getInstance();
    Qv::startLoading(floor);
    // Must come before the request, which takes the dungeon from the floor after this function has
    // run.
    callIfSet(onNextAndPause);
    // The counted reference keeps the dialog alive until the answer comes, even if it has left the
    // scene by then.
    const auto answered = [self = RefPtr(this)](int code) { self->onPauseAnswer(code); };
    QvApiQuest::next(floor->dungeon, answered, kSuspend);
}

void DungeonNext::onPauseAnswer(int code) {
    if (!isRunning()) return;
    DungeonScene* floor = DungeonScene::getInstance();
    switch (code) {
        case ResultCode::Success:
            QvAlertLayer::show(floor, kSuspendTitle,
                               "下次上線時\n將從新的一層繼續。\n\n繼續後將刪除\n中斷存檔。\n\n即將返回標題界面。",
                               [floor] { Qv::addSchedule(floor, 0.3f, Qv::goTitleScene, kTitleTimer); });
            startClose();
            break;
        case ResultCode::QuestInterrupted: QvDQuest::getInstance()->restoreQuest(floor); break;
        case ResultCode::EventEnded:
            floor->cancelPause();
            // The dialog stays open here, so the player can still choose another answer.
            menu->setEnable(true);
            QvAlertLayer::show(floor, kSuspendTitle, "本活動任務\n已經結束\n無法中斷。");
            break;
        default:
            // The floor has been left already, so no other answer may slip in before the request is resent.
            menu->setEnable(false);
            showNetworkAlert(floor, [self = RefPtr(this)] {
                // The timer belongs to the dialog itself, so a plain pointer will do; startPause
                // then runs the whole step again, loading display included.
                const auto retry = [dialog = self.get()] { dialog->startPause(); };
                Qv::addSchedule(self, 0.3f, retry, kRetryTimer);
            });
    }
    Qv::finishLoading(floor);
}
