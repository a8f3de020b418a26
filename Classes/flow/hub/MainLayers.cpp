/*
 * Runs the life of a hub screen: it enters with a menu and a cover watch, takes taps after a
 * delay, keeps its dialogs on a stack, and on leaving hands over to the hub's next screen. The
 * hub's wait flag holds off taps in between; opening or closing a dialog sets it, and the end of a
 * screen's entry clears it. Dialogs, web pages and popups are also given to the cover watch. The
 * button helpers register their buttons with the shared menu, which must exist before entries are
 * added.
 */
#include "flow/hub/MainLayers.h"

#include "flow/hub/CoverWatch.h"
#include "flow/hub/MainModalLayers.h"
#include "flow/hub/MainTalkLayer.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvWebviewLayer.h"
#include "net/QvHttp.h"

namespace {

enum Timer { Entry = 801, Exit = 802 };

void fadeInUntappable(QvMenuChild* button) {
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(0.2f));
}

}  // namespace

void MainLayers::onEnter() {
    HubLayer::onEnter();
    createMenu();
    // Made once, so a screen that enters the stage again keeps its watch.
    if (!coverWatch) coverWatch = addChild(CoverWatch::create());
}

void MainLayers::onExit() {
    // Dialogs still open are forgotten here, so a later `removeModalLayer` does nothing.
    modalStack.clear();
    HubLayer::onExit();
}

void MainLayers::onEnterAnimation(float delay) {
    const auto takeTaps = [this] {
        setMainSceneWait(false);
        if (menu) menu->setEnable(true);
    };
    Qv::addSchedule(this, delay, takeTaps, Timer::Entry);
}

void MainLayers::onExitAnimation(float delay) {
    if (menu) menu->setEnable(false);
    if (owner) owner->getTalkLayer()->removeSchedule();
    autoFadeout();
    // The hub must already name the next screen when this runs. That screen clears the wait flag
    // after its own entry, 0.2 seconds on; without one the flag is cleared here, or taps would
    // stay blocked.
    const auto handOver = [this] {
        if (MainLayers* next = owner ? owner->getMainLayer() : nullptr) {
            next->onEnterAnimation(0.2f);
        } else {
            setMainSceneWait(false);
        }
        removeFromParent();
    };
    Qv::addSchedule(this, delay, handOver, Timer::Exit);
}

QvMenu* MainLayers::createMenu() {
    if (!menu) menu = addChild(QvMenu::create(), kMenuZ, kMenuZ);
    return menu;
}

void MainLayers::onEnterForeground() {
    if (getMainSceneWait() || QvSystem::getInstance()->checkTimeBackground()) return;
    // Two requests in flight would both fail their signature check, so this one follows the other's answer.
    QvHttp::getInstance()->whenIdle([self = RefPtr(this)] {
        // The wait for an idle connection can be long, so the state is checked again; the
        // reference keeps the screen alive until then.
        if (!self->isRunning() || self->getMainSceneWait()) return;
        self->setMainSceneWait(true);
        // The answer may come after this screen has gone, so it works on the hub alone, and the
        // check below covers a hub that has gone too.
        Qv::startSystemCheck(self->owner, [hub = self->owner](int) {
            if (!hub) return;
            hub->waiting = false;
            if (!QvSystem::getInstance()->receiveRescueCode.empty()) hub->changeRescueLayer();
        });
    });
}

void MainLayers::addModalLayer(MainModalLayers* dialog) { openDialog(dialog, this); }

void MainLayers::openDialog(MainModalLayers* dialog, Node* parent) {
    if (!dialog || !parent) return;
    setMainSceneWait(true);
    modalStack.emplace_back(dialog);
    // Set before `addChild`, so that the dialog can already reach its owner when it enters the
    // stage.
    dialog->owner = this;
    parent->addChild(dialog, dialog->getZorder());
    // The talk box lies under the screen, and a dialog's panel would cover only a part of it.
    hideTalkUnder(dialog);
    if (coverWatch) coverWatch->watch(dialog);
    dialog->onEnterAnimation(0.1f);
}

void MainLayers::removeModalLayer() {
    if (modalStack.empty()) return;
    setMainSceneWait(true);
    // Its own reference keeps the dialog alive through the pop. Only the topmost dialog closes;
    // those below stay on the stack.
    const RefPtr<MainModalLayers> dialog = modalStack.back();
    modalStack.pop_back();
    dialog->onExitAnimation();
}

QvMenuChild* MainLayers::addCornerButton(const std::string& frameName, int tag) {
    QvMenuChild* button = Qv::addButton(this, createMenu(), frameName, At::top(-15, -75, 1), kMenuZ, {});
    button->setTag(tag);
    button->setAnchorPoint({1, 0.5f});
    fadeInUntappable(button);
    return button;
}

void MainLayers::addMainMenu() {
    constexpr int kPictures = 4;
    std::vector<SpriteFrame*> pictures;
    for (int number = 1; number <= kPictures; ++number) {
        pictures.push_back(frames::get(Qv::format("100.015.1_%d.png", number)));
    }
    // Lacking the fading tag that the back button has, this button is passed over by the base
    // `autoFadeout`.
    QvMenuChild* button = addCornerButton("100.015.1_1.png", Tag::None);
    button->runAction(act::forever(act::animate(pictures, 0.25f)));
    button->runAction(act::forever(act::jumpBy(1.2f, {}, 5, 1)));
    button->onTap = [open = unlessWaiting(Sound::Tap, [this] { owner->showMainMenu(); })](auto...) { open(); };
    if (coverWatch) coverWatch->setCornerButton(button);
}

void MainLayers::addBackButton(const QvMenuChild::Handler& onBack) {
    QvMenuChild* back = addCornerButton(CoverWatch::kBackFrame, kFadingTag);
    // `unlessWaiting` takes an action without arguments, but `onBack` needs the menu and the
    // button, so the same check and sound are written out here.
    back->onTap = [this, onBack](QvMenu* from, QvMenuChild* button) {
        if (getMainSceneWait()) return;
        QvAudio::playSound(Sound::Cancel);
        onBack(from, button);
    };
    if (coverWatch) coverWatch->setCornerButton(back);
}

void MainLayers::addTalkButton(MainScene::Layers screen) {
    constexpr auto kEvent = QvTalkLayer::TalkLayerEvent::Hub;
    const int number = static_cast<int>(screen);
    if (!QvTalkLayer::isExistTalkFile(kEvent, number, 0)) return;

    const auto talk = [this, number] { owner->addChild(QvTalkLayer::create(kEvent, number, 0), ZOrder::Talk); };
    QvMenuChild* button = Qv::addButton(this, createMenu(), "100.015.15.png", At::point(470, 225), kMenuZ,
                                        unlessWaiting(Sound::Tap, talk));
    button->setTag(kStayingTag);
    fadeInUntappable(button);
    // The three steps last 0.4 + 0.5 + 0.5 = 1.4 seconds, as long as the jump, so the two stay in
    // step as they repeat.
    Action* squash =
        act::sequence({act::scaleTo(0.4f, 0.98f, 1.1f), act::scaleTo(0.5f, 1.07f, 0.98f), act::scaleTo(0.5f, 1)});
    button->runAction(act::forever(act::spawn({act::jumpBy(1.4f, {}, 5, 1), squash})));
}

// Gives null while there is no menu, that is, before `onEnter` or `createMenu` has run. The index
// sets the row and is also the button's tag.
QvMenuChild* MainLayers::addMenu(const std::string& text, int index, QvMenuChild::Handler onTap) {
    if (!menu) return nullptr;
    QvMenuChild* button = addChild(Qv::makeButton("100.015.30.png"), kMenuZ, index);
    button->onTap = std::move(onTap);
    Qv::addLabel(button, text, 25, {.color = {255, 240, 240}}, At::center());
    _addMenu(button, index);
    return button;
}

void MainLayers::addMenu(int count, const std::function<QvMenuChild*(int, MainLayers*)>& makeEntry) {
    if (!menu) return;
    // A null entry leaves its row empty, and the others keep their places.
    for (int index = 0; index < count; ++index) _addMenu(makeEntry(index, this), index);
}

QvMenuChild* MainLayers::addEntry(const std::string& text, int index, std::function<void()> action) {
    return addMenu(text, index, [act = unlessWaiting(Sound::Tap, std::move(action))](auto...) { act(); });
}

void MainLayers::_addMenu(QvMenuChild* button, int index) {
    if (!button) return;
    const auto row = static_cast<float>(index);
    menu->addChildMenu(button);
    button->setAnchorPoint({1, 0.5f});
    // The button starts 20 past the right edge and slides 50 left, to rest 30 inside it. Row 2
    // stands at 140 - 190 = -50 and sets off 0.12 seconds after row 0.
    button->placeCenter(20, 140 - 95 * row, 1);
    button->setCascadeOpacity(true);
    button->setOpacity(0);
    button->runAction(
        act::sequence({act::delay(0.06f * row), act::spawn({act::fadeIn(0.17f), act::moveBy(0.17f, {-50, 0})})}));
}

void MainLayers::say(const std::string& line) {
    if (!owner) return;
    owner->getTalkLayer()->setMassage(line);
    owner->getTalkLayer()->startTalk();
}

void MainLayers::hideTalkUnder(Node* panel) {
    if (owner) owner->getTalkLayer()->hideUnder(panel);
}

void MainLayers::say(const Keeper& keeper, Face face, const std::string& line) {
    // The speaker changes before the line starts, so that the line appears with the right name and
    // face.
    if (owner) owner->getTalkLayer()->changeChar(keeper.name, keeper.id, static_cast<int>(face));
    say(line);
}

void MainLayers::showFirstVisitHelp(const HelpPage& help) {
    QvSystem* system = QvSystem::getInstance();
    if (!owner || system->checkTutorialPopup(help.number)) return;

    QvWebviewLayer* window = QvWebviewLayer::createWithPage(help.pageId, "教學");
    if (help.underOverlay) {
        Qv::startLoading(owner);
        // The window belongs to the hub and can outlast this screen, so the handler captures the
        // hub and not `this`.
        window->onLoadEnd = [hub = owner.get()] { Qv::finishLoading(hub); };
    }
    owner->addChild(window, ZOrder::WebPage);
    hideTalkUnder(window);
    if (coverWatch) coverWatch->watch(window);
    // Marked as seen once the window is up, not when it is closed, so leaving early does not bring
    // it back.
    system->setTutorialPopup(help.number);
}

void MainLayers::addWebPage(QvWebviewLayer* window) {
    addChild(window, ZOrder::WebPage);
    hideTalkUnder(window);
    if (coverWatch) coverWatch->watch(window);
}

// Unlike `addWebPage`, this leaves the talk box showing.
void MainLayers::addPopup(Node* popup, int z) {
    addChild(popup, z);
    if (coverWatch) coverWatch->watch(popup);
}

// Ignores the given delay: the base exit waits 0.15 seconds, so that the 0.1 second fade and slide
// are over before the screen is removed. Buttons with `kStayingTag` fade where they stand.
void SideMenuScreen::onExitAnimation(float) {
    createMenu()->getMenu([](QvMenuChild* button, int tag) {
        button->runAction(act::fadeOut(0.1f));
        if (tag != kStayingTag) button->runAction(act::moveBy(0.1f, {350, 0}));
    });
    MainLayers::onExitAnimation(0.15f);
}
