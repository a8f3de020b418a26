/*
 * Lays the village map over the hub and turns a tap on a building into a switch of screen. Entry
 * loads the sprite sheet, then walks one table of buildings, works out from the tutorial step and
 * the cleared quests whether each is absent, shut or open, and adds its button and, where there is
 * one, its keeper. A tap passes a single closing flag, so only the first counts. It starts the
 * fade-out, and a timer that fires before the map removes itself tells the hub the destination.
 * Leaving the stage releases the sheet and the two pictures.
 */
#include "flow/hub/MainMenuLayer.h"

#include "data/store/QvDQuest.h"
#include "flow/Tutorial.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvKit.h"

namespace {

using Layers = MainScene::Layers;

constexpr char kSheet[] = "190/100.plist";
constexpr char kFrontPicture[] = "190/000.pvr.ccz";
constexpr char kBackPicture[] = "190/001.pvr.ccz";

constexpr int kKeeperZ = 200;
constexpr int kCloseButtonZ = 300;
/// Above the keepers, some of whom stand where the talk's text is.
constexpr int kTalkZ = 400;

enum Timer { TakeTaps = 1, Remove = 2, Switch = 3 };

/// Positions count from the bottom right corner.
struct Building {
    Layers destination;
    int frameCount;
    // Seconds before the building drops in. The values lie 0.05 apart, so the buildings arrive one
    // after another, from Farm at 0 to Event at 0.3.
    float delay;
    int z;
    // Where the building is put before its entry, which lowers it by 20: Home starts at a height
    // of 190 and comes to rest at 170.
    Vec2 position;
    // Left empty for Event, which showsKeeper rules out.
    Vec2 keeperPosition;
};

constexpr Building kBuildings[] = {
    {Layers::Home, 4, 0.05f, 99, {-140, 190}, {-230, 185}},
    {Layers::Farm, 1, 0, 100, {-200, 30}, {-155, 20}},
    {Layers::Bathhouse, 6, 0.15f, 97, {-200, 350}, {-330, 355}},
    {Layers::Smithy, 6, 0.25f, 100, {-800, 30}, {-900, 25}},
    {Layers::Exchange, 6, 0.1f, 100, {-480, 40}, {-510, 10}},
    {Layers::Shrine, 6, 0.2f, 98, {-580, 265}, {-670, 270}},
    {Layers::Event, 6, 0.3f, 97, {-960, 260}, {}},
};

enum class Access { Absent, Shut, Open };

// Absent leaves the building off the map, Shut shows it greyed. At the Registered step Home,
// Smithy and Shrine are shut, while Bathhouse, which falls to the default, is open at every step.
// Farm, Exchange and Event hang on their quests alone.
Access accessTo(Layers destination) {
    constexpr int kExchangeQuest = 2;
    constexpr int kFarmQuest = 4;
    constexpr int kEventQuest = 5;
    const auto cleared = [](int quest) { return QvDQuest::getInstance()->getClearCount(quest) >= 1; };
    const int step = QvSystem::getInstance()->getTutorialStep();
    switch (destination) {
        case Layers::Home: return step == TutorialStep::Registered ? Access::Shut : Access::Open;
        case Layers::Farm: return cleared(kFarmQuest) ? Access::Open : Access::Absent;
        case Layers::Smithy:
        case Layers::Shrine: return step >= TutorialStep::Registered ? Access::Shut : Access::Open;
        case Layers::Exchange: return cleared(kExchangeQuest) ? Access::Open : Access::Shut;
        case Layers::Event: return cleared(kEventQuest) ? Access::Open : Access::Absent;
        default: return Access::Open;
    }
}

bool showsKeeper(Layers destination) {
    if (destination == Layers::Event) return false;
    return destination == Layers::Farm || MainMenuLayer::isCheckShopCharTalk(destination);
}

std::string buildingFrame(Layers destination, int number) {
    // Shrine is 6, so its third frame is 190.106_3.png.
    return Qv::format("190.%d_%d.png", 100 + static_cast<int>(destination), number);
}

At fromBottomRight(Vec2 offset) { return At::bottom(offset.x, offset.y, 1); }

}  // namespace

void MainMenuLayer::onEnter() {
    Layer::onEnter();
    frames::addSheet(kSheet);
    if (Texture* sheet = textures::find("190/100.pvr.ccz")) sheet->setNearestFilter();

    const int step = QvSystem::getInstance()->getTutorialStep();
    if (step == TutorialStep::Registered) addChild(QvTalkLayer::createTutorial(TutorialTalk::Map), kTalkZ);
    menu = addChild(QvMenu::create());
    Qv::addDimmer(this, 110, 0.15f, 1);
    if (step == TutorialStep::None) addCloseButton();
    addVillagePictures();
    addBuildings();
    Qv::addSchedule(
        this, 0.3f, [this] { menu->setEnable(true); }, Timer::TakeTaps);
    swallowTouches();
}

void MainMenuLayer::onExit() {
    Layer::onExit();
    frames::removeSheet(kSheet);
    textures::remove(kFrontPicture);
    textures::remove(kBackPicture);
}

void MainMenuLayer::addCloseButton() {
    QvMenuChild* button = Qv::addButton(this, menu, "100.010.1.png", At::top(-15, -75, 1), kCloseButtonZ, {});
    button->onTap = [this](QvMenu*, QvMenuChild* tapped) { closeBy(tapped, Sound::Cancel); };
    button->setAnchorPoint({1, 0.5f});
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(0.2f));
}

void MainMenuLayer::addVillagePictures() {
    // Starts 20 below the bottom edge and rises by the same 20, so it comes to rest flush with the
    // edge.
    Sprite* front = Qv::addPixelArt(this, kFrontPicture, At::bottom(0, -20, 1), 5);
    front->setAnchorPoint({1, 0});
    front->setScale(2);
    Qv::fadeIn(front, 0.15f);
    front->runAction(act::moveBy(0.15f, {0, 20}));

    Sprite* back = Qv::addPixelArt(this, kBackPicture, At::top(-20, 0, 0), 4);
    back->setAnchorPoint({0, 1});
    back->setScale(2);
    back->setOpacity(0);
    back->runAction(act::spawn({act::fadeTo(0.3f, 170), act::moveBy(0.7f, {20, 0})}));
}

void MainMenuLayer::addBuildings() {
    for (const Building& building : kBuildings) {
        const Access access = accessTo(building.destination);
        if (access == Access::Absent) continue;

        QvMenuChild* button = _createShopMenu(building.destination, building.frameCount, building.delay);
        Qv::add(this, button, fromBottomRight(building.position), building.z);
        menu->addChildMenu(button);
        if (access == Access::Shut) button->setEnable(false, true);
        if (building.destination == Layers::Event) {
            // The jump has no distance and a negative height, so the building sinks by 10 and
            // comes back, over and over.
            button->runAction(act::forever(act::sequence({act::delay(0.4f), act::jumpBy(2.5f, {}, -10, 1)})));
        }
        if (showsKeeper(building.destination)) {
            Qv::add(this, _createShopChar(building.destination, 0.3f), fromBottomRight(building.keeperPosition),
                    kKeeperZ);
        }
    }
}

QvMenuChild* MainMenuLayer::_createShopMenu(Layers destination, int frameCount, float delay) {
    QvMenuChild* button = Qv::makeButton(buildingFrame(destination, 1));
    button->setAnchorPoint({0.5f, 0});
    button->setScale(2);
    button->setOpacity(0);
    button->onTap = [this, destination](QvMenu*, QvMenuChild* tapped) {
        const WeakRef<MainScene> hub = QvSystem::getInstance()->mainScene;
        // closeBy comes first, so the map closes and the sound plays even when there is no hub to
        // switch.
        if (!closeBy(tapped, Sound::Confirm) || !hub) return;
        // The timer belongs to the map, which removes itself 0.16 s after the tap, so it has to
        // fire sooner or the switch would be lost.
        Qv::addSchedule(
            this, 0.1f, [hub, destination] { hub->changeMenuLayer(destination); }, Timer::Switch);
    };

    if (frameCount > 1) {
        std::vector<SpriteFrame*> pictures;
        for (int number = 1; number <= frameCount; ++number) {
            pictures.push_back(frames::get(buildingFrame(destination, number)));
        }
        button->runAction(act::forever(act::animate(pictures, 0.16f)));
    }
    button->runAction(act::sequence({act::delay(delay), act::spawn({act::fadeIn(0.15f), act::moveBy(0.15f, {0, -20})}),
                                     act::jumpBy(0.13f, {}, 11, 1), act::jumpBy(0.09f, {}, 5, 1)}));
    return button;
}

QvSprite* MainMenuLayer::_createShopChar(Layers destination, float delay) {
    QvSprite* keeper = QvSprite::create(Qv::format("190/%d", destination));
    if (!keeper) return nullptr;
    keeper->setAnchorPoint({0.5f, 0});
    keeper->setScale(2);
    keeper->runAnimation("idle_1", QvSprite::kEndless);
    Qv::fadeIn(keeper, 0.15f, delay);
    return keeper;
}

bool MainMenuLayer::isCheckShopCharTalk(Layers destination) {
    return QvTalkLayer::isExistTalkFile(QvTalkLayer::TalkLayerEvent::Hub, static_cast<int>(destination), 0);
}

// The flag is tested before anything else: a second tap during the fade plays no sound and starts
// no second switch.
bool MainMenuLayer::closeBy(QvMenuChild* button, int sound) {
    if (closing) return false;
    button->setEnable(false, true);
    QvAudio::playSound(sound);
    actionEnd();
    return true;
}

// The hub calls this directly when its shutter has closed over an open map, so the flag is set
// here, where both ways of closing pass.
void MainMenuLayer::actionEnd() {
    closing = true;
    for (Node* child : getChildren()) child->runAction(act::spawn({act::fadeOut(0.15f), act::moveBy(0.15f, {10, 0})}));
    // Slightly longer than the 0.15 s fade, which therefore ends before the map goes.
    Qv::addSchedule(
        this, 0.16f, [this] { removeFromParent(); }, Timer::Remove);
}
