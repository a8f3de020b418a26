/*
 * Plays the story of the two dragons and then leads a new player through the registration, or, as
 * a demo, returns to the title. `stepIndex` names the step that comes next: `onStep` plays it and
 * moves the index on. In the game a touch calls `onStep`, and `busy` blocks touches for a while
 * after some lines; in the demo timers call it, and a touch breaks the story off. After the story
 * a talk asks for a choice, which is sent with the registration; an account check follows, and
 * then the loading scene.
 */
#include "flow/start/PrologueScene.h"

#include "engine/gfx/WaveGrid.h"
#include "flow/start/LoadScene.h"
#include "flow/start/TitleScene.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvKit.h"
#include "frame/QvTouchEffectLayer.h"
#include "frame/QvWebviewLayer.h"
#include "net/QvApiAuth.h"
#include "net/QvHttp.h"

namespace {

constexpr char kSheet[] = "900/101.plist";
constexpr char kConsentTitle[] = "使用條款";
constexpr char kTermsPage[] = "4dd7454799251b481240f5fe27d118bc";

// Where a child has a tag, it is its z-order, except for the lines.
constexpr int kBackdropZ = 1;
constexpr int kWavePictureZ = 9;
constexpr int kLineZ = 11;
constexpr int kLineTag = 10;
constexpr int kCoverZ = 20;
constexpr int kRegistrationAlertZ = ZOrder::Talk + 1;

/// The timers between steps are numbered by the step that follows.
enum Timer { Begin = 100, Consented, WavesCalm, Reveal, Talk, Title };

// Steps 1 to 9 each show one line of the story. Those without a name here move no dragon.
enum Step {
    Terms = 0,
    FirstLine = 1,
    DragonsAppear = 2,
    DragonsFight = 3,
    DragonsFlare = 5,
    DragonsVanish = 6,
    WavePicture = 10,
    WavesRising = 11,  ///< Has no action: the story rests here until the picture is whole.
    StoryEnd = 12,
};

struct StoryLine {
    const char* text;
    float y;
    // In the game, how long touches are ignored after the line appears. In the demo, one second is
    // added and the next step follows by itself: 1.55 gives 2.55 seconds.
    float lockSeconds;
};

// Step n shows entry n - 1, so the nine entries fill the steps before `WavePicture`. Another line
// means moving the later steps up by one.
constexpr StoryLine kStory[] = {
    {"很久很久以前，在我的祖父都還沒有出生的時代。", 250, 0},
    {"聖龍與暗龍曾發生爭鬥。", 210, 1.05f},
    {"它們身為世界上的兩大勢力，\n當時的爭鬥激烈至極，", 170, 0.6f},
    {"無數的土地和種族被捲入其中。", 100, 0.2f},
    {"而後……", 30, 1.55f},
    {"兩條龍突兀地消失得無影無蹤。", -10, 0.6f},
    {"各地被捲入戰火，留下傷痕無數，", -80, 0},
    {"最終卻失去了統治者的這個世界，", -120, 1},
    {"在數百年過後的如今，仍然不再存在「國家」的概念。", -190, 1},
};

void _PrologueScene_makeText(Node* node, const std::string& text, float y) {
    Label* line = Qv::addLabel(node, text, 28, {}, At::center(0, y), kLineZ, kLineTag);
    // Anchored at its top edge, so a text of two lines grows downwards from `y`.
    line->setAnchorPoint({0.5f, 1});
    Qv::fadeIn(line, 0.2f);
}

/// `inwards` points from the dragon's corner towards the middle of the screen.
void moveDragon(Node* dragon, Vec2 inwards, int step) {
    switch (step) {
        case Step::DragonsAppear:
            dragon->runAction(act::spawn({act::moveBy(1, inwards * 30), act::fadeTo(1, 40)}));
            break;
        case Step::DragonsFight: Qv::blink(dragon, 75, 0.8f, 30, 1.6f); break;
        case Step::DragonsFlare:
            // Ends the blinking, which would otherwise work against the fade.
            dragon->stopAllActions();
            dragon->runAction(act::fadeTo(1.5f, 190));
            break;
        case Step::DragonsVanish:
            // Moves back outwards: after 30 inwards and 20 back, the dragon fades out 10 from
            // where it started.
            dragon->runAction(act::spawn({act::moveBy(1.4f, inwards * -20), act::fadeOut(1.4f)}));
            break;
        default: break;
    }
}

Sprite* addDragon(Node* backdrop, const std::string& frameName, At corner) {
    Sprite* dragon = Qv::addSprite(backdrop, frameName, corner);
    // Pins the picture by the same corner of its own as the corner of the backdrop it stands in.
    dragon->setAnchorPoint(corner.ratio);
    dragon->setBlendMode(Qv::makeBlendFunc());
    dragon->setOpacity(0);
    return dragon;
}

}  // namespace

Scene* PrologueScene::createScene(PrologueMode mode) { return Scene::createWith(make<PrologueScene>(mode)); }

void PrologueScene::onEnter() {
    Layer::onEnter();
    frames::addSheet(kSheet);
    if (!isDemo()) {
        Qv::makeBackBand(this);
        Qv::addPixelArt(this, "110/000.pvr.ccz", At::center());
    }
    Sprite* backdrop = Qv::addSprite(this, "010/000.pvr.ccz", At::center(), kBackdropZ, kBackdropZ);
    lightDragon = addDragon(backdrop, "900.101.1.png", At::top(30, 30, 1));
    darkDragon = addDragon(backdrop, "900.101.2.png", At::bottom(-30, -30, 0));
    addTouchListener({.onBegan = [this](const Touch&) { return onTouch(); }});
}

void PrologueScene::onTransitionEnd() {
    addChild(QvTouchEffectLayer::create(), ZOrder::TouchEffect);
    const auto begin = [this] {
        QvAudio::fadeinMusic(Music::Story);
        onStep();
    };
    Qv::addSchedule(this, 0.8f, begin, Timer::Begin);
}

void PrologueScene::onExit() {
    Layer::onExit();
    frames::removeSheet(kSheet);
}

void PrologueScene::after(float seconds, int timer, void (PrologueScene::*step)()) {
    const auto run = [this, step] { (this->*step)(); };
    Qv::addSchedule(this, seconds, run, timer);
}

bool PrologueScene::onTouch() {
    if (busy) return false;
    if (!isDemo()) {
        // At index 1 the first line is still to come, and the consent brings it, not a touch.
        // After the final step the index is 13, so further touches do nothing.
        const bool awaitsTouch = stepIndex > Step::FirstLine && stepIndex <= Step::StoryEnd;
        if (awaitsTouch && stepIndex != Step::WavesRising) onStep();
        return false;
    }
    // From here the demo goes to the title by itself.
    if (stepIndex >= Step::StoryEnd) return false;
    // Cancels the pending step, which would otherwise still run during the fade to the title.
    Qv::removeAllSchedule(this);
    QvAudio::playSound(Sound::Tap);
    gotoTitle();
    return true;
}

void PrologueScene::onStep() {
    const float lockSeconds = playStep();
    ++stepIndex;
    busy = !isDemo() && lockSeconds > 0;
    if (isDemo()) {
        // The index has already moved on, so the timer bears the number of the step it will run.
        after(lockSeconds + 1, stepIndex, &PrologueScene::onStep);
    } else if (busy) {
        const auto unlock = [this] { busy = false; };
        Qv::addSchedule(this, lockSeconds, unlock, stepIndex);
    }
}

float PrologueScene::playStep() {
    if (stepIndex >= Step::FirstLine && stepIndex < Step::WavePicture) {
        const StoryLine& line = kStory[stepIndex - Step::FirstLine];
        moveDragon(lightDragon, {-1, -1}, stepIndex);
        moveDragon(darkDragon, {1, 1}, stepIndex);
        _PrologueScene_makeText(this, line.text, line.y);
        return line.lockSeconds;
    }
    if (stepIndex == Step::WavePicture) {
        showWavePicture();
        // With the extra second the demo waits 6 seconds. The picture's own timer has set the
        // index to `StoryEnd` after 2, so the next step is the end and not the empty
        // `WavesRising`.
        return isDemo() ? 5 : 0;
    }
    if (stepIndex == Step::Terms && !isDemo()) showTerms();
    if (stepIndex == Step::StoryEnd) endStory();
    return 0;
}

void PrologueScene::showTerms() {
    Qv::startLoading(this);
    QvWebviewLayer* window = QvWebviewLayer::createWithPage(kTermsPage, "利用規約");
    window->onLoadEnd = [this] { Qv::finishLoading(this); };
    window->onErrorOk = [this, window] {
        Qv::startLoading(this);
        window->restart();
    };
    window->onClose = [this] { askForConsent(); };
    addChild(window, ZOrder::WebPage);
}

void PrologueScene::askForConsent() {
    // The index is 1 by now, so this step shows the first line.
    const auto agree = [this] { after(0.3f, Timer::Consented, &PrologueScene::onStep); };
    const auto refuse = [this] {
        QvAlertLayer::show(this, kConsentTitle, "開始遊戲\n需要同意使用條款。", Qv::goTitleScene);
    };
    QvAlertLayer::show(this, kConsentTitle, "開始遊戲\n需要同意使用條款。\n\n是否同意？", agree, refuse);
}

void PrologueScene::showWavePicture() {
    for (Node* line : getChildrenByTag(kLineTag)) Qv::fadeOutAndRemove(line, 1);
    WaveGrid* grid = Qv::add(this, WaveGrid::create(), At::center(), kWavePictureZ, kWavePictureZ);
    Qv::addSprite(grid, "900/003.pvr.ccz", At::center())->setScale(0.75f);
    Qv::fadeIn(grid, 2);
    grid->runAction(act::waves(2, 10, 10, 3, 10));
    const auto calmDown = [this, grid] {
        // Skips the resting step; from here a touch ends the story.
        stepIndex = Step::StoryEnd;
        grid->runAction(act::forever(act::waves(2, 10, 10, 1, 10)));
    };
    Qv::addSchedule(this, 2, calmDown, Timer::WavesCalm);
}

void PrologueScene::endStory() {
    // The picture is there in both modes, since `WavePicture` is played before the end can be
    // reached.
    getChildByTag(kWavePictureZ)->runAction(act::sequence({act::scaleTo(1, 1.35f), act::removeSelf()}));
    if (isDemo()) {
        gotoTitle();
        return;
    }
    QvAudio::fadeoutMusic();
    // The cover takes 1 second to turn white, stays 0.2 and clears in 0.7. The backdrop is removed
    // at 1 second, hidden by the white, and the talk starts at 1.9, when the cover is gone. Change
    // these times together with the two timers below.
    addWhiteCover()->runAction(
        act::sequence({act::fadeIn(1), act::delay(0.2f), act::fadeOut(0.7f), act::removeSelf()}));
    after(1, Timer::Reveal, &PrologueScene::revealVillage);
    after(1.9f, Timer::Talk, &PrologueScene::startTalk);
}

ColorLayer* PrologueScene::addWhiteCover() { return addChild(ColorLayer::create({kWhite, 0}), kCoverZ, kCoverZ); }

void PrologueScene::revealVillage() {
    // Both dragons are children of the backdrop and go with it.
    lightDragon = darkDragon = nullptr;
    removeChildByTag(kBackdropZ);
    QvAudio::fadeinMusic(Music::Village);
}

void PrologueScene::gotoTitle() {
    // Blocks touches, so that the fade cannot be started twice.
    busy = true;
    QvAudio::fadeoutMusic();
    addWhiteCover()->runAction(act::fadeIn(1));
    const auto showTitle = [] { Director::getInstance()->replaceScene(TitleScene::createScene(), 0.8f); };
    Qv::addSchedule(this, 1, showTitle, Timer::Title);
}

void PrologueScene::startTalk() {
    talk = QvTalkLayer::createTutorial(TutorialTalk::Prologue);
    if (!talk) {
        onTalkEnded();
        return;
    }
    talk->onBranch = [this](int, int value) {
        // Kept in the scene, because a retry of the registration sends it again and the talk then
        // branches by it.
        choice = value;
        startAuthRegist();
    };
    talk->onEnd = [this] {
        talk = nullptr;
        onTalkEnded();
    };
    addChild(talk.get(), ZOrder::Talk);
}

void PrologueScene::startAuthRegist() {
    Qv::startLoading(this);
    // The reference keeps the scene until the answer has arrived.
    QvApiAuth::regist(choice, [self = RefPtr(this)](int code) { self->onRegistered(code); });
}

void PrologueScene::onRegistered(int code) {
    Qv::finishLoading(this);
    if (code != ResultCode::Success) {
        QvAlertLayer* alert = QvAlertLayer::create("網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。");
        // Lies above the talk, which is still on the stage; confirming it sends the same choice
        // again.
        addChild(alert, kRegistrationAlertZ)->onOk = [this] { startAuthRegist(); };
    } else if (!talk) {
        // No talk is left to return to when the registration was sent by `onTalkEnded` itself; the
        // flow goes back there and checks for the code once more.
        onTalkEnded();
    } else if (!talk->goTo(static_cast<int>(TutorialTalk::Prologue), choice)) {
        // Without a place to go on from, the talk is ended instead of being left standing.
        talk->endTalk();
    }
}

void PrologueScene::onTalkEnded() {
    // A talk that is missing or cut short never came to its choice.
    if (!QvSystem::getInstance()->param.isCode()) {
        startAuthRegist();
        return;
    }
    QvAudio::fadeoutMusic();
    startAuthCheck();
}

void PrologueScene::startAuthCheck() {
    Qv::startLoading(this);
    const auto onChecked = [this, keepAlive = RefPtr(this)](int code) {
        Qv::finishLoading(this);
        // After the alert the check is sent again; the loading scene opens only once it has
        // succeeded.
        if (!QvHttp::checkStatusCode(code, this, [this] { startAuthCheck(); })) return;
        Director::getInstance()->replaceScene(LoadScene::createScene(), 0.8f);
    };
    QvApiAuth::check(onChecked, false);
}
