/*
 * Greets the player and walks a chain of steps that ends in the dialog for a quest in progress or
 * in a switch to the bathhouse or home screen. In Start mode the event page comes first, and
 * closing it leads straight to the bonus popup; the other modes first fetch the login bonus and
 * then the present box. Each step is set off by a timer, a server answer or a closing window, with
 * the main scene's loading overlay over the waits.
 */
#include "flow/hub/MainTopLayer.h"

#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "flow/Tutorial.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "frame/QvWebviewLayer.h"
#include "net/QvApiHome.h"
#include "net/QvApiPresent.h"
#include "net/QvHttp.h"

namespace {

constexpr char kEventPage[] = "d818cf24702e5d7ea9f6e4edcbc535e3";

enum Timer { ReturnBonus = 1, TutorialBonus, EventPage, AfterBonus };

}  // namespace

void MainTopLayer::onEnterAnimation(float delay) {
    Qv::startLoading(getMainScene());
    greet();
    switch (mode) {
        case Mode::Start: after(1, Timer::EventPage, &MainTopLayer::showEventPage); break;
        case Mode::Return: after(1, Timer::ReturnBonus, &MainTopLayer::checkLoginBonus); break;
        case Mode::Tutorial: after(2, Timer::TutorialBonus, &MainTopLayer::checkLoginBonus); break;
    }
    MainLayers::onEnterAnimation(delay);
}

void MainTopLayer::onExitAnimation(float delay) { MainLayers::onExitAnimation(delay + 0.2f); }

void MainTopLayer::greet() {
    // Tutorial mode alone is not enough for the stranger: at any step but Registered the keeper
    // speaks, with the ordinary greeting.
    if (mode == Mode::Tutorial && QvSystem::getInstance()->getTutorialStep() == TutorialStep::Registered) {
        say(kTeahouseStranger, Face::Happy, "手續已經辦好了！\n請跟我來！");
    } else {
        say(kTeahouseKeeper, Face::Happy,
            mode == Mode::Return ? "村長，歡迎回來——！" : "村長，你好！\n今天也要加油哦！");
    }
}

void MainTopLayer::after(float seconds, int timer, Step step) {
    const auto run = [this, step] { (this->*step)(); };
    Qv::addSchedule(this, seconds, run, timer);
}

void MainTopLayer::showEventPage() {
    QvWebviewLayer* window = QvWebviewLayer::createWithPage(kEventPage, "活動信息");
    // Ends the loading that onEnterAnimation started; in the other modes an answer in `fetch` does
    // so.
    window->onLoadEnd = [this] { Qv::finishLoading(getMainScene()); };
    window->onClose = [this] { startLoginBonus(); };
    addWebPage(window);
}

void MainTopLayer::checkLoginBonus() {
    fetch(QvApiHome::getLoginBonus, &MainTopLayer::checkLoginBonus, &MainTopLayer::getPresentBox);
}

void MainTopLayer::getPresentBox() {
    fetch(QvApiPresent::getData, &MainTopLayer::getPresentBox, &MainTopLayer::startLoginBonus);
}

void MainTopLayer::fetch(void (*call)(const ResultCallback&), Step retry, Step next) {
    Qv::startLoading(getMainScene());
    // The answer works on `this`, so the captured RefPtr keeps the layer alive until it has come.
    const auto onAnswer = [this, keepAlive = RefPtr(this), retry, next](int code) {
        // A layer that has left the stage drops the answer, and neither retries nor goes on to the
        // next step.
        if (!isRunning()) return;
        Qv::finishLoading(getMainScene());
        if (QvHttp::checkStatusCode(code, this, [this, retry] { (this->*retry)(); })) (this->*next)();
    };
    // A timer brings this about, possibly while the check after a return from the background is in flight.
    QvHttp::getInstance()->whenIdle([call, onAnswer] { call(onAnswer); });
}

void MainTopLayer::startLoginBonus() {
    QvMMultiItem& bonus = QvDUser::getInstance()->loginBonus;
    if (bonus.empty()) {
        checkQuestData();
        return;
    }
    QvItemGetLayer* popup = QvItemGetLayer::create(bonus);
    popup->setTitle("登錄獎勵！");
    popup->closeCallback = [this] { pauseAfterBonus(); };
    // The rods of its scroll reach the koban counter.
    addPopup(popup, QvItemGetLayer::kZOrder);
    // `bonus` refers to the player store itself, so this empties the store once the popup has been
    // made from it, and a later call finds nothing to show again.
    bonus.clear();
}

void MainTopLayer::pauseAfterBonus() {
    Qv::startLoading(getMainScene());
    const auto goOn = [this] {
        Qv::finishLoading(getMainScene());
        checkQuestData();
    };
    Qv::addSchedule(this, 0.2f, goOn, Timer::AfterBonus);
}

void MainTopLayer::checkQuestData() {
    if (QvDQuest::getInstance()->getDataStatus() == QvOQuest::Status::InProgress) {
        addModalLayer(createSuspendedQuestDialog());
        return;
    }
    QvSystem* system = QvSystem::getInstance();
    // Must come before `toRescue` is worked out: a wait for rescue discards the received code, and
    // the way then leads home.
    if (QvDQuest::getInstance()->checkRescueWait()) system->receiveRescueCode.clear();
    // A code received during the tutorial also leads home, but it stays in the system for a later
    // visit.
    const bool toRescue = !system->receiveRescueCode.empty() && system->getTutorialStep() == TutorialStep::None;
    getMainScene()->changeMenuLayer(toRescue ? MainScene::Layers::Bathhouse : MainScene::Layers::Home);
}
