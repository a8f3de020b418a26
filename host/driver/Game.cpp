#include "driver/Game.h"

#include <numeric>

#include "driver/ServerControl.h"
#include "driver/Session.h"
#include "engine/platform/Http.h"
#include "frame/QvMenu.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"

using namespace eng;

namespace driver::game {

namespace {

/// More than the game has.
constexpr int kHelpPages = 30;

bool anyNode(const Node* node, const std::function<bool(const Node*)>& test) {
    return node && (test(node) ||
                    std::ranges::any_of(node->getChildren(), [&](const Node* child) { return anyNode(child, test); }));
}

bool anyNodeOnStage(const std::function<bool(const Node*)>& test) {
    return anyNode(Director::getInstance()->getRunningScene(), test);
}

bool isLoadingOverlay(const Node* node) {
    return node->getTag() == Tag::Loading && node->getZOrder() == ZOrder::Loading;
}

}  // namespace

void trustServer() { http::setTrustedCertificate(QvSettings::get().address.trustedCertificate); }

void becomeVeteran() {
    QvSystem* system = QvSystem::getInstance();
    if (system->param.isCode()) return;
    const JsonDocument player = server::call("player", R"({"kind": "veteran", "loginBonus": false})");
    system->param.setCode(json::getString(player.get(), "code"));
    system->param.tutorial_popup.resize(kHelpPages);
    std::iota(system->param.tutorial_popup.begin(), system->param.tutorial_popup.end(), 0);
    if (!system->setTutorialStep(QvSystem::kTutorialEnd)) throw Failure("cannot store the veteran's account");
}

std::string getAccountCode() { return QvSystem::getInstance()->param.getCode(); }

bool isWaiting() { return anyNodeOnStage(isLoadingOverlay); }

bool isOnDisabledButton(const Sighting& sighting) {
    const Node* button = sighting.node;
    while (button && !dynamic_cast<const QvMenuChild*>(button)) button = button->getParent();
    return button && !anyNodeOnStage([&](const Node* node) {
        const auto* menu = dynamic_cast<const QvMenu*>(node);
        return menu && menu->getEnable() && menu->getMenuWithPosition(sighting.area.center()) == button;
    });
}

void playToHome(Session& session) { session.execute("tap PUSH START"); }

}  // namespace driver::game
