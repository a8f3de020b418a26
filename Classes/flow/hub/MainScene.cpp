/*
 * Runs the hub: its fixed furniture, the one screen on show and the two ways of changing it. In
 * plain sight, the old screen's exit leads to the new one's entry. Behind the shutter,
 * changeMenuLayer closes the doors, onShutterClosed removes the old screen and has the next one
 * built, and the opened doors let it join the hub; the way to Home may first wait for a system
 * check and for the presents. Both ways raise the wait flag at their start, and a changed day ends
 * either of them at the title instead.
 */
#include "flow/hub/MainScene.h"

#include "data/owned/QvOUser.h"
#include "data/store/QvDPresent.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "flow/hub/CoverWatch.h"
#include "flow/hub/MainLayers.h"
#include "flow/hub/MainMenuLayer.h"
#include "flow/hub/MainShutterLayer.h"
#include "flow/hub/MainTalkLayer.h"
#include "frame/PlatformConfigsManager.h"
#include "frame/QvTouchEffectLayer.h"
#include "net/QvApiPresent.h"
#include "net/QvHttp.h"

namespace {

// Where a child has a tag, it is its z-order.
constexpr int kBackImageZ = 5;
constexpr int kTalkBoxZ = 10;
constexpr int kMoneyBarZ = 11;
constexpr int kTitleZ = 12;
// Has the title's z-order but is given no tag, so removing the title by its tag leaves the button
// alone.
constexpr int kPurchaseButtonZ = 12;
constexpr int kPurchaseMenuZ = 20;
constexpr int kMapZ = 90;
constexpr int kShutterZ = 100;

enum Timer { FirstScreen = 1, Reopen = 2 };

constexpr float kSwapSeconds = 0.2f;

// Start, at -1, is raised to Home and gives 101, Shrine gives 106, and the three Top screens share
// 110.
int backImageFolder(MainScene::Layers screen) {
    using Layers = MainScene::Layers;
    constexpr int kFirstFolder = 100;
    if (screen == Layers::TopReturn || screen == Layers::TopTutorial) screen = Layers::Top;
    return kFirstFolder + static_cast<int>(std::max(screen, Layers::Home));
}

void addAmount(Node* bar, const std::string& plateFrame, float x, int amount, Color3 color) {
    Sprite* plate = Qv::addSprite(bar, plateFrame, At::point(x, -35));
    plate->setAnchorPoint({0, 0.5f});
    Label* label = Qv::addNumberLabel(plate, Qv::toMoney(amount), TextAlign::Left, At::center(60, 10, 0));
    label->setAnchorPoint({0, 0.5f});
    label->setColor(color);
    label->setScale(0.8f);
}

}  // namespace

Scene* MainScene::createScene(const Layers& first) { return Scene::createWith(make<MainScene>(first)); }

void MainScene::onEnter() {
    Layer::onEnter();
    Director::getInstance()->purgeCaches();
    Qv::loadPublicFrame();
    frames::addSheet("100/015.plist");
    if (!QvAudio::isPlayingMusic(Music::Village)) QvAudio::crossfadeMusic(Music::Village);

    QvSystem* system = QvSystem::getInstance();
    system->mainScene = this;
    system->homeCheckTime = Qv::getTime();

    Qv::makeBackBand(this);
    changeBackImage(initialScreen);
    refreshMoney();
    purchaseMenu = addChild(QvMenu::create(), kPurchaseMenuZ, kPurchaseMenuZ);
    _addPurchaseMenu();
    addChild(QvTouchEffectLayer::create(), ZOrder::TouchEffect);
    talkBox = addChild(MainTalkLayer::create(), kTalkBoxZ, kTalkBoxZ);
    shutter = addChild(MainShutterLayer::create(), kShutterZ);
    PlatformConfigsManager::getInstance()->refreshWithHttp();
}

void MainScene::onTransitionEnd() {
    const auto showFirstScreen = [this] {
        prepareArrival(initialScreen);
        // Entering the hub has just counted as a system check.
        initialScreen == Layers::Home ? checkHomeLoading() : shutter->actionOpenShutter();
    };
    Qv::addSchedule(this, 0.3f, showFirstScreen, Timer::FirstScreen);
}

void MainScene::onExit() {
    QvSystem* system = QvSystem::getInstance();
    // Another hub may have entered and put itself here before this one exits; its pointer must
    // survive.
    if (system->mainScene == this) system->mainScene = nullptr;
    Layer::onExit();
}

void MainScene::addMainLayer(MainLayers* screen) {
    if (screen) addMainLayer(screen, screen->getZorder());
}

void MainScene::addMainLayer(MainLayers* screen, int z) {
    if (!screen) return;
    // Raised before the day is checked, so the buttons stay dead while the alert about a new day
    // is up.
    waiting = true;
    if (leaveIfDayChanged()) return;

    // The owner is set before addChild, because adding the screen to a running hub enters it at
    // once, and its code reaches the hub through the owner.
    screen->owner = this;
    addChild(screen, z, z);
    if (currentScreen) {
        // The new screen's entry follows from the end of this exit.
        currentScreen->onExitAnimation(kSwapSeconds);
        currentScreen = screen;
    } else {
        currentScreen = screen;
        screen->onEnterAnimation(kSwapSeconds);
    }
}

void MainScene::clearMainLayer() {
    // currentScreen is null from here on, though the old screen still plays its exit for 0.2 s.
    if (currentScreen) currentScreen->onExitAnimation(kSwapSeconds);
    currentScreen = nullptr;
}

void MainScene::changeMenuLayer(Layers target) {
    // The doors move by distances, so a second closing would leave them over the hub for good.
    if (shutter->isInTheWay()) return;
    waiting = true;
    targetScreen = target;
    shutter->onClosed = [this] { onShutterClosed(); };
    shutter->actionCloseShutter();
}

void MainScene::onShutterClosed() {
    if (currentScreen) {
        currentScreen->releseResource();
        // The pointer is cleared before the removal starts, so nothing that runs during it can
        // reach the leaving screen through getMainLayer.
        removeChild(std::exchange(currentScreen, nullptr));
    }
    removeChildByTag(kTitleZ);
    if (auto* map = getChildByTag<MainMenuLayer>(kMapZ)) map->actionEnd();
    // The entry of the screen that was just removed may have cleared the flag while the shutter was closing.
    waiting = true;
    if (leaveIfDayChanged()) return;

    talkBox->endTalk();
    changeBackImage(targetScreen);
    prepareArrival(targetScreen);
    const auto reopen = [this] {
        targetScreen == Layers::Home ? checkSystemBeforeHome() : shutter->actionOpenShutter();
    };
    Qv::addSchedule(this, 0.1f, reopen, Timer::Reopen);
}

void MainScene::prepareArrival(Layers number) {
    // The screen is built now, behind the doors, so that its resources are loaded before they
    // open, but it joins the hub only afterwards. Until then it has no parent, and the reference
    // held by this function keeps it alive.
    shutter->onOpened = [this, screen = RefPtr(_changeMenuLayer(number))] {
        shutter->onOpened = nullptr;  // It would keep the screen after that has left.
        purchaseMenu->setEnable(true);
        if (!screen) return;
        addMainLayer(screen);
        screen->playOpenSE();
    };
}

void MainScene::checkSystemBeforeHome() {
    if (QvSystem::getInstance()->checkTimeHome()) {
        checkHomeLoading();
        return;
    }
    // The reference keeps the hub alive until the answer comes; by then it may have left the
    // stage, hence the test. The number in the answer is not looked at.
    Qv::startSystemCheck(this, [self = RefPtr(this)](int) {
        QvSystem::getInstance()->homeCheckTime = Qv::getTime();
        if (self->isRunning()) self->checkHomeLoading();
    });
}

void MainScene::checkHomeLoading() {
    if (QvDPresent::getInstance()->checkUpdate()) {
        shutter->actionOpenShutter();
        return;
    }
    Qv::startLoading(this);
    // The presents only feed a badge, so a failure is not worth an alert.
    const auto onAnswer = [self = RefPtr(this)](int) {
        if (!self->isRunning()) return;
        Qv::finishLoading(self);
        self->shutter->actionOpenShutter();
    };
    // The check after a return from the background may be in flight, and would fail together with this request.
    QvHttp::getInstance()->whenIdle([onAnswer] { QvApiPresent::getData(onAnswer); });
}

bool MainScene::leaveIfDayChanged() {
    if (QvSystem::getInstance()->checkDay()) return false;
    Qv::goTitleWithChangeDay(this);
    return true;
}

void MainScene::changeRescueLayer() {
    // While the hub is not free the code is left where it is, so a later call can still act on it.
    // Once there is quest data it is dropped; otherwise the switch to Bathhouse starts with the
    // code still in place.
    if (homeNotYetShown || waiting) return;
    if (QvDQuest::getInstance()->getData()) {
        QvSystem::getInstance()->receiveRescueCode.clear();
        return;
    }
    changeMenuLayer(Layers::Bathhouse);
}

void MainScene::showMainMenu() {
    MainMenuLayer* map = addChild(MainMenuLayer::create(), kMapZ, kMapZ);
    // On a tall screen the village picture does not reach the top, where the hub's plates would show through its sky.
    if (currentScreen && currentScreen->coverWatch) currentScreen->coverWatch->watch(map);
}

void MainScene::refreshMoney() {
    removeChildByTag(kMoneyBarZ);
    const QvOUser* player = QvDUser::getData();
    // Built anew each time rather than updated; without player data both amounts read 0.
    // getCounters relies on the plates being direct children of the bar.
    Node* bar = Qv::add(this, Node::create(), At::top(0, 0, 0), kMoneyBarZ, kMoneyBarZ);
    addAmount(bar, "100.015.3.png", 15, player ? player->bank.get() : 0, {239, 248, 235});
    addAmount(bar, "100.015.4.png", 255, player ? player->getPoint() : 0, {249, 239, 203});
}

void MainScene::_addPurchaseMenu() {
    // purchaseButton then stays null, which getCounters allows for.
    if (QvSystem::getInstance()->getTutorialStep() > 0) return;
    const auto onTap = [this] {
        if (waiting) return;
        QvAudio::playSound(Sound::Confirm);
        showPurchasePoint();
    };
    purchaseButton =
        Qv::addButton(this, purchaseMenu, "100.015.4.1.png", At::top(310, -60, 0), kPurchaseButtonZ, onTap);
    purchaseButton->setAnchorPoint({0, 0.5f});
}

Node* MainScene::getTitlePlate() const { return getChildByTag(kTitleZ); }

std::vector<Node*> MainScene::getCounters() const {
    std::vector<Node*> counters;
    if (Node* bar = getChildByTag(kMoneyBarZ)) {
        for (Node* plate : bar->getChildren()) counters.push_back(plate);
    }
    if (purchaseButton) counters.push_back(purchaseButton);
    return counters;
}

void MainScene::addTitle() {
    if (!currentScreen) return;
    if (Node* old = getChildByTag(kTitleZ)) {
        // Without its tag the old plate is no longer found, so lookups during its 0.1 s fade give
        // the new one.
        old->setTag(Tag::None);
        old->runAction(act::moveBy(0.1f, {30, 0}));
        Qv::fadeOutAndRemove(old, 0.1f);
    }
    Sprite* plate = Qv::addSprite(this, "100.015.2.png", At::top(-120, -70, 1), kTitleZ, kTitleZ);
    plate->setAnchorPoint({1, 0.5f});
    Qv::fadeIn(plate, 0.2f);
    // Slides the plate's right end from 120 to 150 off the screen's right edge.
    plate->runAction(act::easeBackOut(act::moveBy(0.4f, {-30, 0})));
    Qv::addLabel(plate, currentScreen->getTitle(), 28, Qv::outlined({90, 30, 20}, 3), At::center(10, 0), 1);
}

void MainScene::changeBackImage(Layers screen) {
    Texture* texture = textures::load(Qv::format("%d/000.pvr.ccz", backImageFolder(screen)));
    // A picture that fails to load leaves the previous one on show.
    if (!texture) return;
    texture->setNearestFilter();
    if (!backImage) backImage = Qv::add(this, Sprite::create(), At::center(), kBackImageZ);
    backImage->showTexture(texture);
}
