/*
 * Builds the teahouse screen: title, main menu, talk button and greeting, then the badged side
 * buttons and the list of entries. Two constant tables pair each button with the function that
 * opens its screen, so a new row is enough for a new button. While a tutorial step is set,
 * onEnterAnimation returns early and neither table is used. loadResource and releseResource name
 * the same sound group and sheet and have to be changed together.
 */
#include "home/HomeMenuLayer.h"

#include "data/store/QvDMission.h"
#include "data/store/QvDPresent.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "flow/hub/Badge.h"
#include "flow/talk/QvTalkLayer.h"
#include "home/bank/HomeBankMenuLayer.h"
#include "home/fairy/HomeMobStatus.h"
#include "home/items/HomeItemMenuLayer.h"
#include "home/presents/HomeMissionListLayer.h"
#include "home/presents/HomePresentMenuLayer.h"
#include "home/settings/HomeOtherMenuLayer.h"
#include "home/social/HomeGreetLayer.h"
#include "home/social/HomeProfileLayer.h"

namespace {

constexpr char kSheet[] = "101/100.plist";
constexpr int kWelcomeSound = 101;

using Opener = void (*)(MainLayers& home);

// Gives each screen type a plain function, whose address the constant tables below can hold.
template <class Screen>
void openNew(MainLayers& home) {
    home.openScreen<Screen>();
}

// Zero and negative counts give an empty text: 3 becomes "3", 0 becomes "".
std::string countText(int count) { return count >= 1 ? std::to_string(count) : ""; }

std::string missionBadge() { return countText(QvDMission::getInstance()->getCount()); }

std::string presentBadge() { return countText(QvDPresent::getInstance()->getCount()); }

std::string greetingBadge() {
    // The player data may be null here, which counts as having no new greetings.
    const QvOUser* player = QvDUser::getData();
    return player && player->newGreetings.get() >= 1 ? "!" : "";
}

struct SideButton {
    const char* frameName;
    float y;
    // A function and not a text, so that the count is read when the buttons are built.
    std::string (*badge)();
    Opener open;
};

constexpr SideButton kSideButtons[] = {
    {"100.015.16.png", 490, missionBadge, openNew<HomeMissionListLayer>},
    {"100.015.12.png", 380, presentBadge, openNew<HomePresentMenuLayer>},
    {"100.015.13.png", 270, greetingBadge, openNew<HomeGreetLayer>},
};

void openBank(MainLayers& home) {
    // While a rescue request is waiting, the entry stays tappable but gives only this alert, and
    // the bank is not opened.
    if (QvDQuest::getInstance()->checkRescueWait()) {
        QvAlertLayer::show(&home, "蛤蟆金庫", "現在正在委託救援\n因此無法使用蛤蟆金庫。");
        return;
    }
    openNew<HomeBankMenuLayer>(home);
}

struct Entry {
    const char* text;
    Opener open;
};

constexpr Entry kEntries[] = {
    {"蛤蟆金庫", openBank},
    {"道具", openNew<HomeItemMenuLayer>},
    {"妖精房間", openNew<HomeMobStatus>},
    {"村長房間", openNew<HomeProfileLayer>},
    {"其他", openNew<HomeOtherMenuLayer>},
};

QvMenuChild* _createSideMenu(const std::string& frameName, const std::string& badge, std::function<void()> onTap) {
    QvMenuChild* button = Qv::makeButton(frameName, std::move(onTap));
    button->setAnchorPoint({0, 0.5f});
    // Starts invisible; addSideButtons fades it in once it has been placed.
    button->setOpacity(0);
    // Each has a pause of its own, so that they bounce out of step.
    Action* bounce = act::sequence({act::scaleTo(0.15f, 1.1f, 0.96f), act::scaleTo(0.15f, 1)});
    // The random pause is drawn once, when the action is built, so a button keeps its rhythm: a
    // pause of 4 seconds and two bounces of 0.3 each repeat every 4.6 seconds.
    button->runAction(act::forever(act::sequence({act::delay(rng::real(3, 5.5f)), act::repeat(bounce, 2)})));
    Badge::add(button, badge, At::top(0, -5, 1));
    return button;
}

bool isFirstVisit() { return QvSystem::getInstance()->getTutorialStep() == TutorialStep::Registered; }

}  // namespace

void HomeMenuLayer::onEnterAnimation(float delay) {
    MainScene* hub = getMainScene();
    hub->homeNotYetShown = false;
    if (isFirstVisit()) hub->addChild(QvTalkLayer::createTutorial(TutorialTalk::Home), ZOrder::Talk);

    hub->addTitle();
    addMainMenu();
    addTalkButton(MainScene::Layers::Home);
    if (isFirstVisit()) {
        say(kTeahouseStranger, Face::Calm, "這裡就是我的店～～");
    } else {
        say(kTeahouseKeeper, Face::Calm, "歡迎光臨！\n這裡是大眾之家茶屋～！");
    }

    // Holds for every tutorial step, not just the first visit. The base animation still has to
    // run, here with no delay because there are no buttons to wait for.
    if (QvSystem::getInstance()->getTutorialStep() != TutorialStep::None) {
        MainLayers::onEnterAnimation(0);
        return;
    }
    addSideButtons(delay);
    addEntries();
    MainLayers::onEnterAnimation(0.3f);
}

void HomeMenuLayer::addSideButtons(float fadeSeconds) {
    for (const SideButton& side : kSideButtons) {
        // Copies the function pointer into the closure, since the tap comes long after the loop
        // variable is gone.
        const auto onTap = unlessWaiting(Sound::Tap, [this, open = side.open] { open(*this); });
        QvMenuChild* button = _createSideMenu(side.frameName, side.badge(), onTap);
        menu->addChildMenu(Qv::add(this, button, At::bottom(15, side.y, 0), kMenuZ, kStayingTag));
        button->runActionSafe(act::fadeIn(fadeSeconds));
    }
}

void HomeMenuLayer::addEntries() {
    int index = 0;
    for (const Entry& entry : kEntries) {
        addEntry(entry.text, index++, [this, open = entry.open] { open(*this); });
    }
}

std::string HomeMenuLayer::getTitle() const { return isFirstVisit() ? "茶屋" : "za的茶屋"; }

void HomeMenuLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Home, kWelcomeSound); }

void HomeMenuLayer::loadResource() {
    QvAudio::getInstance()->loadWithFileNo(SoundGroup::Home);
    frames::addSheet(kSheet);
}

void HomeMenuLayer::releseResource() {
    QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Home);
    frames::removeSheet(kSheet);
}
