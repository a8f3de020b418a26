/*
 * Drives the game outside the dungeons: from the start screen to the hub, between hub screens and
 * through talks, and sets up an account that has the tutorial behind it. It looks at the running
 * scene's tree or the screen, taps, and lets frames run until a condition holds. tapThrough is
 * that loop in its general form, and playToHome chains it with different goals. What the loops
 * wait for is read from the game each time, so nothing is remembered between calls.
 */
#include "driver/Game.h"

#include <numeric>

#include "driver/ServerControl.h"
#include "driver/Session.h"
#include "engine/platform/Http.h"
#include "flow/hub/MainLayers.h"
#include "flow/hub/MainScene.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvMenu.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"

using namespace eng;

namespace driver::game {

namespace {

/// More than the game has.
constexpr int kHelpPages = 30;

bool anyNode(const Node* node, const std::function<bool(const Node*)>& test) {
    // A missing node fails the test, so with no scene running nothing is found.
    return node && (test(node) ||
                    std::ranges::any_of(node->getChildren(), [&](const Node* child) { return anyNode(child, test); }));
}

bool anyNodeOnStage(const std::function<bool(const Node*)>& test) {
    return anyNode(Director::getInstance()->getRunningScene(), test);
}

bool isLoadingOverlay(const Node* node) {
    return node->getTag() == Tag::Loading && node->getZOrder() == ZOrder::Loading;
}

MainScene* hub() { return QvSystem::getInstance()->mainScene; }

void switchHubScreen(Session& session, Words& words) {
    const auto number = static_cast<MainScene::Layers>(words.takeNumber());
    session.settleBriefly();
    if (!hub()) throw Failure("the hub is not on screen");
    hub()->changeMenuLayer(number);
    session.runFrames(1);
}

void forgetHelpPages(Session& session, Words&) {
    session.settleBriefly();
    QvSystem::getInstance()->param.tutorial_popup.clear();
}

void readTalk(Session& session, Words&) {
    constexpr int kMostTaps = 400;
    const auto isTalk = [](const Node* node) { return dynamic_cast<const QvTalkLayer*>(node) != nullptr; };
    session.settleBriefly();
    for (int taps = 0; anyNodeOnStage(isTalk); ++taps) {
        // Looked at after the talk has been searched for, so one that closes at the 400th tap
        // still passes.
        if (taps == kMostTaps) throw Failure("the talk does not end");
        session.press({568, 20});
        session.runFrames(10);
    }
}

const CommandTable kCommands{
    {"forget-help", forgetHelpPages},
    {"home", [](Session& session, Words&) { playToHome(session); }},
    {"hub", switchHubScreen},
    {"read-talk", readTalk},
};

}  // namespace

void trustServer() { http::setTrustedCertificate(QvSettings::get().address.trustedCertificate); }

void becomeVeteran() {
    QvSystem* system = QvSystem::getInstance();
    // An account that is already there is kept, and the server is not asked for another.
    if (system->param.isCode()) return;
    const JsonDocument player = server::call("player", R"({"kind": "veteran", "loginBonus": false})");
    system->param.setCode(json::getString(player.get(), "code"));
    system->param.tutorial_popup.resize(kHelpPages);
    // Marks page numbers 0 to 29 as shown; this is the list that forgetHelpPages clears.
    std::iota(system->param.tutorial_popup.begin(), system->param.tutorial_popup.end(), 0);
    if (!system->setTutorialStep(QvSystem::kTutorialEnd)) throw Failure("cannot store the veteran's account");
}

std::string getAccountCode() { return QvSystem::getInstance()->param.getCode(); }

bool isWaiting() { return (hub() && hub()->waiting) || anyNodeOnStage(isLoadingOverlay); }

bool isOnDisabledButton(const Sighting& sighting) {
    const Node* button = sighting.node;
    while (button && !dynamic_cast<const QvMenuChild*>(button)) button = button->getParent();
    // No enabled menu gives this button for the point, so a tap there would not press it. Without
    // a button at or above the node the answer is false.
    return button && !anyNodeOnStage([&](const Node* node) {
               const auto* menu = dynamic_cast<const QvMenu*>(node);
               return menu && menu->getEnable() && menu->getMenuWithPosition(sighting.area.center()) == button;
           });
}

void tapThrough(Session& session, const std::string& goal, const std::vector<Target>& targets,
                const std::function<bool()>& arrived, std::optional<Vec2> otherwise) {
    constexpr int kFramesPerLook = 15;
    // Comes to three times the session's patience: at 10 seconds and 60 frames a second it would
    // be 120 looks of 15 frames, or 30 seconds.
    constexpr int kLooks = 3 * Session::kPatience * Session::kFramesPerSecond / kFramesPerLook;
    for (int look = 0; !arrived(); ++look) {
        if (look == kLooks) throw Failure("never reached " + goal);
        std::optional<Sighting> found;
        // The order of the targets is their priority, as the search stops at the first one on
        // screen.
        for (auto target = targets.begin(); !found && target != targets.end(); ++target) found = screen::find(*target);
        if (found || otherwise) session.press(found ? found->area.center() : *otherwise);
        session.runFrames(kFramesPerLook);
    }
}

void playToHome(Session& session) {
    tapThrough(session, "the hub", {"PUSH START"}, [] { return hub() && hub()->getMainLayer(); });
    if (!hub()->homeNotYetShown) return;
    // Held weakly so as not to keep the layer alive; its disappearance counts as having left.
    const WeakRef<MainLayers> topScreen = hub()->getMainLayer();
    const auto hasLeft = [&] { return hub() && (!topScreen || hub()->getMainLayer() != topScreen); };
    const auto showsBonus = [] { return screen::find("登錄獎勵！").has_value(); };
    const std::vector<Target> closeButtons{"關閉", "@100.010.1.png"};
    tapThrough(session, "the home screen", closeButtons, [&] { return hasLeft() || showsBonus(); });
    // Taps nothing when no bonus shows, as arrival is tested before the first tap.
    tapThrough(session, "the end of the login bonus", {"確定"}, [&] { return !showsBonus(); });
    tapThrough(session, "the home screen", closeButtons, hasLeft);
    session.settleBriefly();
}

}  // namespace driver::game
