/*
 * Shows the title picture and sends the player on to the story, the loading scene or a dialog. One
 * flag, busy, decides who may act: it is set until showMenu runs, and a touch, a side button or
 * the demo timer must then claim it through becomeBusy. Whoever claims it either gives it back
 * through resume or leaves through _changeScene. Answers and alerts that fail or are declined lead
 * back to resume as well.
 */
#include "flow/start/TitleScene.h"

#include "engine/gfx/WaveGrid.h"
#include "flow/purchase/KeptReceipts.h"
#include "flow/start/LoadScene.h"
#include "flow/start/PrologueScene.h"
#include "flow/start/ReplaceLayer.h"
#include "frame/PlatformConfigsManager.h"
#include "frame/QvCodec.h"
#include "frame/QvKit.h"
#include "frame/QvNative.h"
#include "net/QvApiAuth.h"
#include "net/QvHttp.h"
#include "net/QvResouce.h"

namespace {

constexpr char kSheet[] = "900/000.plist";

constexpr int kMistZ = 1;
constexpr int kLogoZ = 3;
constexpr int kControlZ = 50;
constexpr int kPushStartZ = 100;
constexpr int kTransferZ = 200;
constexpr int kCoverZ = 200;

// Figures up to this tag slide in while they fade; those after it have a fade alone.
constexpr int kLastSlidingTag = 4;
constexpr int kMistTag = 20;
constexpr int kLogoTag = 21;
constexpr int kTransferTag = 200;

enum Timer { Picture = 1, Menu, Covered, Demo };

constexpr TitleScene::Object kFigures[] = {
    {1, "900.000.1.png", {72, 86}, {-30, 30}, 20},    {2, "900.000.2.png", {-31, -133}, {-30, 20}, 18},
    {3, "900.000.3.png", {-87, 95}, {-30, -15}, 17},  {4, "900.000.4.png", {190, -146}, {20, -30}, 19},
    {5, "900.000.5.png", {470, -127}, {30, -15}, 17}, {6, "900.000.6.png", {464, 98}, {30, 0}, 13},
    {7, "900.000.7.png", {388, -17}, {15, 5}, 14},    {8, "900.000.8.png", {336, 135}, {-10, 10}, 11},
    {9, "900.000.9.png", {288, -26}, {-20, 20}, 16},  {10, "900.000.10.png", {236, 127}, {-30, 5}, 9},
    {11, "900.000.11.png", {138, 170}, {-10, 20}, 8},
};

constexpr TextStyle footnoteStyle(TextAlign align) {
    return {.color = {250, 235, 245}, .align = align, .outline = {100, 85, 95}, .outlineWidth = 2};
}

void openLink(const std::string& address) {
    QvAudio::playSound(Sound::Tap);
    QvNative::openURL(address);
}

/// Keeps the account, and a purchase that is paid for but not yet credited.
void resetResources() {
    // Read before the directories are removed and put back last, so the receipts outlast the wipe.
    // In between, saveParam writes the account again from memory.
    const std::vector<KeptReceipts::Entry> paid = KeptReceipts::all();
    QvResouce::removeDirectoryAll();
    Qv::removeUserDirectory();
    QvSystem::getInstance()->saveParam();
    for (const KeptReceipts::Entry& entry : paid) KeptReceipts::add(entry);
}

void forgetAccount() {
    QvResouce::removeDirectoryAll();
    // Cleared before saving, or the old account would be written straight back.
    QvSystem::getInstance()->param.clear();
    QvSystem::getInstance()->saveParam();
}

void openPrologue(PrologueScene::PrologueMode mode, float crossFadeSeconds) {
    Director::getInstance()->replaceScene(PrologueScene::createScene(mode), crossFadeSeconds);
}

}  // namespace

Scene* TitleScene::createScene() { return Scene::createWith(make<TitleScene>()); }

bool TitleScene::init() {
    // Purging comes before the two loads, which would otherwise be thrown away again.
    Director::getInstance()->purgeCaches();
    Qv::loadPublicFrame();
    frames::addSheet(kSheet);
    QvSystem::getInstance()->titleDay = Qv::getDay();
    return Layer::init();
}

void TitleScene::onEnter() {
    Layer::onEnter();
    addPicture();
    menu = addChild(QvMenu::create());
    addTouchListener({
        .onBegan = [this](const Touch&) { return !busy; },
        .onEnded = [this](const Touch&) { onTouch(); },
    });
    PlatformConfigsManager::getInstance()->refreshWithHttp();
}

void TitleScene::addPicture() {
    Qv::addSprite(this, "900/001.pvr.ccz", At::center());
    for (const Object& figure : kFigures) {
        // Set back by the slide, so that moving by it ends on the position. Figure 1 starts at (72
        // + 30, 86 - 30) = (102, 56) and slides to (72, 86).
        const Vec2 start = figure.position - figure.slide;
        Qv::addSprite(this, figure.frameName, At::center(start.x, start.y), figure.z, figure.tag)->setOpacity(0);
    }
    Qv::addSprite(this, "900/002.pvr.ccz", At::center(144, -17), kMistZ, kMistTag)->setOpacity(0);

    WaveGrid* logo = Qv::add(this, WaveGrid::create(), At::center(-329, 91), kLogoZ, kLogoTag);
    // The fade is run on the grid, and cascading carries it to the two sprites inside.
    logo->setCascadeOpacity(true);
    logo->setOpacity(0);
    Qv::addSprite(logo, "900/004.pvr.ccz", At::center());
    Qv::addSprite(logo, "900/005.pvr.ccz", At::center());
}

void TitleScene::onTransitionEnd() {
    Label* version = Qv::addLabel(this, QvSystem::getVersion(), 26, footnoteStyle(TextAlign::Right),
                                  At::bottom(-15, 70, 1), kControlZ);
    Sprite* credit = Qv::addSprite(this, "900.000.21.png", At::bottom(-15, 35, 1), kControlZ);
    credit->setAnchorPoint({1, 0.5f});
    Label* server = Qv::addLabel(this, Qv::format("Server: %s", QvSystem::getServerName()), 26,
                                 footnoteStyle(TextAlign::Left), At::bottom(25, 40, 0), kControlZ);
    // The list type is spelled out because labels and a sprite have no common type that could be
    // deduced.
    for (Node* footnote : std::initializer_list<Node*>{version, credit, server}) Qv::fadeIn(footnote, 0.5f);

    const auto bringPictureIn = [this] { startAction(); };
    Qv::addSchedule(this, 0.5f, bringPictureIn, Timer::Picture);
    startPrologueAction();
}

void TitleScene::onExit() {
    Layer::onExit();
    frames::removeSheet(kSheet);
    textures::removeUnused();
}

void TitleScene::startAction() {
    using namespace act;
    QvAudio::playMusic(Music::Title, false);
    const auto offerMenu = [this] { showMenu(); };
    // The eleventh figure waits 10 × 0.17 = 1.7 s and fades for 0.8 s, so the menu comes as the
    // last one is complete. Counted from the end of the transition, that is 0.5 + 2.5 = 3 s.
    Qv::addSchedule(this, 2.5f, offerMenu, Timer::Menu);

    float wait = 0;
    for (const Object& figure : kFigures) {
        Action* entry = figure.tag <= kLastSlidingTag ? spawn({fadeIn(0.7f), easeBackOut(moveBy(0.7f, figure.slide))})
                                                      : fadeIn(0.8f);
        getChildByTag(figure.tag)->runAction(sequence({delay(wait), entry}));
        wait += 0.17f;
    }
    getChildByTag(kMistTag)->runAction(fadeIn(1));
    Node* logo = getChildByTag(kLogoTag);
    Qv::fadeIn(logo, 1.4f, 2.1f);
    logo->runAction(forever(waves(3, 10, 10, 1, 10)));
}

void TitleScene::showMenu() {
    busy = false;
    menu->setEnable(true);
    addButtons();
    pushStart =
        Qv::addLabel(this, "- PUSH START -", 38, Qv::outlined({120, 100, 90}, 4), At::bottom(0, 80), kPushStartZ);
    startPushstartAction();
}

// Reads the configuration once, when the menu appears; a refresh that is answered later does not
// change the buttons. The two link buttons do not claim the title, so the demo timer runs on
// behind them.
void TitleScene::addButtons() {
    const PlatformConfigsManager* publisher = PlatformConfigsManager::getInstance();
    const struct {
        bool offered;
        const char* picture;
        std::function<void()> onTap;
    } entries[] = {
        {publisher->getButtonState_RecoverCharaData(), "900.000.20.png", [this] { openTransfer(); }},
        {publisher->getButtonState_ResetCache(), "900.000.22.png", [this] { confirmResourceReset(); }},
        {publisher->getButtonState_HomePage(), "data/img/zhuye.png", [] { openLink(QvSystem::getFBPageURL()); }},
        {publisher->getButtonState_DiscordPage(), "data/img/taolun.png", [] { openLink(QvSystem::getDiscordURL()); }},
    };

    float y = 80;
    for (const auto& entry : entries) {
        // Skipped before y moves on, so a button that is not offered leaves no gap. With all four
        // they stand at 80, 168, 256 and 344; without the second, the third takes 168.
        if (!entry.offered) continue;
        QvMenuChild* button = Qv::addButton(this, menu, entry.picture, At::bottom(40, y, 0), kControlZ, entry.onTap);
        const Size half(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->setContentSize(half);
        button->setTouchSize(half);
        button->setOpacity(0);
        button->runActionSafe(act::fadeIn(0.5f));
        sideButtons.push_back(button);
        y += 88;
    }
}

void TitleScene::startPushstartAction() {
    using namespace act;
    if (!pushStart) return;
    // Also used to bring the prompt back after a touch has blinked it out. Stopping the old
    // actions keeps two endless pulses from running on one label, and the 0.2 s delay lets the
    // fade finish before the dimming starts.
    pushStart->stopAllActions();
    Qv::fadeIn(pushStart, 0.2f);
    Action* dim = spawn({fadeTo(0.4f, 150), scaleTo(0.4f, 0.9f)});
    Action* brighten = spawn({fadeTo(0.3f, 255), scaleTo(0.3f, 1)});
    pushStart->runAction(forever(sequence({delay(0.2f), dim, brighten})));
}

void TitleScene::startPrologueAction() {
    const auto playDemo = [this] {
        if (becomeBusy()) _changeScene([] { openPrologue(PrologueScene::PrologueMode::Demo, 0.8f); });
    };
    Qv::addSchedule(this, 15, playDemo, Timer::Demo);
}

// Clears every schedule on this layer, the demo's among them, so the story cannot start over a
// dialog. The picture and menu timers are not lost by it: busy is set until the menu timer has
// run.
bool TitleScene::becomeBusy() {
    if (busy) return false;
    busy = true;
    Qv::removeAllSchedule(this);
    return true;
}

// Enough after a side button, which leaves the prompt pulsing. After a touch use resumeWithPulse,
// because onTouch has stopped the pulse and faded the prompt out.
void TitleScene::resume() {
    startPrologueAction();
    busy = false;
}

void TitleScene::resumeWithPulse() {
    startPushstartAction();
    resume();
}

void TitleScene::onTouch() {
    if (!becomeBusy()) return;
    // Needs no null check: becomeBusy succeeds only after showMenu has cleared the flag, and the
    // label is made in that same call.
    pushStart->stopAllActions();
    pushStart->setScale(1);
    pushStart->setOpacity(255);
    pushStart->runAction(act::sequence({act::blink(0.5f, 15), act::fadeOut(0.1f)}));

    if (QvSystem::getInstance()->param.isCode()) {
        QvAudio::playSound(Sound::GameStart);
        startAuthCheck();
    } else {
        QvAudio::playSound(Sound::Confirm);
        confirmNewGame();
    }
}

void TitleScene::confirmNewGame() {
    const auto start = [this] {
        QvAudio::playSound(Sound::GameStart);
        _changeScene([] { openPrologue(PrologueScene::PrologueMode::NewGame, 0.6f); });
    };
    QvAlertLayer::show(this, "新建遊戲",
                       "即將建立新檔案\n開始遊戲。\n確定嗎？\n\n要繼承數據時\n請按下屏幕左下方的\n繼承鍵。", start,
                       [this] { resumeWithPulse(); });
}

void TitleScene::startAuthCheck() {
    Qv::startLoading(this);
    // The counted reference keeps the title alive until the answer comes.
    QvApiAuth::check([self = RefPtr(this)](int code) { self->onAuthChecked(code); }, false);
}

void TitleScene::onAuthChecked(int code) {
    if (code == ResultCode::UnknownAccount) {
        // An unknown account gets its own question. For other codes, checkStatusCode either lets
        // the player through to loading or is left with the callback that makes the title wait
        // again.
        offerFreshStart();
    } else if (QvHttp::checkStatusCode(code, this, [this] { resumeWithPulse(); })) {
        _changeScene([] { Director::getInstance()->replaceScene(LoadScene::createScene(), 0.3f); });
    }
    Qv::finishLoading(this);
}

void TitleScene::offerFreshStart() {
    const auto goOn = [this] { resumeWithPulse(); };
    // Takes goOn by copy, as the local is gone by the time an alert is answered. Declining and
    // finishing the reset both end in it.
    const auto startAfresh = [this, goOn] {
        forgetAccount();
        QvAlertLayer::show(this, "數據初始化", "初始化成功！", goOn);
    };
    QvAlertLayer::show(this, "認證錯誤", "無法獲取用戶數據。\n此賬號可能已經被繼承。\n\n要將應用初始化嗎？",
                       startAfresh, goOn);
}

void TitleScene::openTransfer() {
    if (!becomeBusy()) return;
    QvAudio::playSound(Sound::Tap);
    const auto showSideButtons = [this](bool shown) {
        for (QvMenuChild* button : sideButtons) button->setVisible(shown);
    };
    showSideButtons(false);
    // The form calls this just before it removes itself. The demo is armed again only here, so it
    // cannot cut in while an ID is being typed.
    addChild(ReplaceLayer::create(), kTransferZ, kTransferTag)->onClose = [this, showSideButtons] {
        showSideButtons(true);
        resume();
    };
}

void TitleScene::confirmResourceReset() {
    if (!becomeBusy()) return;
    QvAudio::playSound(Sound::Confirm);
    const auto reset = [this] {
        resetResources();
        _changeScene(Qv::goTitleScene);
    };
    QvAlertLayer::show(this, "已下載的資源重置", "要重置已下載的資源嗎？", reset, [this] { resume(); });
}

// Call it with the title already claimed; nothing here gives it back, so touches stay shut out
// until the scene is gone.
void TitleScene::_changeScene(std::function<void()> change) {
    ColorLayer* cover = addChild(ColorLayer::create({kWhite, 0}), kCoverZ);
    cover->runAction(act::fadeIn(0.4f));
    const auto onCovered = [this, change = std::move(change)] {
        removeChildByTag(kLogoTag);
        change();
    };
    // The white is complete at 0.4 s, so at 0.5 s the logo is taken away unseen. The timer belongs
    // to the cover, out of reach of removeAllSchedule on the title.
    Qv::addSchedule(cover, 0.5f, onCovered, Timer::Covered);
}
