/*
 * Checks what the hub does when the application returns from the background, when a system check
 * fails, when the screen is touched and when a rescue code arrives. The state is shared through
 * the system singleton: tests set its account code and main scene to decide which checks may run.
 * A recording transport shows which requests went out.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "flow/hub/MainScene.h"
#include "frame/QvNative.h"
#include "frame/QvTouchEffectLayer.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

/// The hub stays off stage, so it has no screen. Every request fails.
class HubLinkTest : public GameTest {
protected:
    HubLinkTest() {
        http::setTransport([this](const HttpRequest& request) {
            requests.push_back(request.url);
            return HttpResponse{};
        });
        // With today noted as the day of the title, a short absence finds no change of day and
        // goes on to the account.
        system->titleDay = Qv::getDay();
    }

    // The clock must move between the two calls, since the absence is the time from one to the
    // other. The frames afterwards let the checks run.
    void stayAway(int seconds) {
        application->onBackground();
        wallclock::advance(seconds);
        application->onForeground();
        runFrames(2);
    }

    std::unique_ptr<Application> application = createApplication(paths::kSettings);
    QvSystem* system = QvSystem::getInstance();
    RefPtr<MainScene> hub = make<MainScene>();
    std::vector<std::string> requests;
};

TEST_F(HubLinkTest, AReturnChecksTheDayFirstAndTheAccountAfterALongAbsence) {
    system->param.setCode(std::string(32, 'a'));
    // Eleven seconds are long enough, but without a main scene nothing is asked. With the hub, 10
    // seconds are still too short and 11 send the check.
    stayAway(11);
    system->mainScene = hub;
    stayAway(10);
    EXPECT_THAT(requests, IsEmpty());
    stayAway(11);
    EXPECT_THAT(requests, ElementsAre(EndsWith("/Auth/check")));

    hub->removeAllChildren();
    // Twenty-five hours cross a midnight at whatever time the test runs. The day alert then takes
    // the place of the account check, so the number of requests stays at one.
    stayAway(25 * 3600);
    EXPECT_NE(hub->getChildByTag(Tag::SystemAlert), nullptr);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(HubLinkTest, AFailedSystemCheckReportsAfterItsAlert) {
    std::vector<int> codes;
    const auto remember = [&](int code) { codes.push_back(code); };
    Qv::startSystemCheck(scene, remember);
    EXPECT_THAT(scene->getChildren(), IsEmpty()) << "there is no account yet";

    system->param.setCode(std::string(32, 'a'));
    Qv::startSystemCheck(scene, remember);
    EXPECT_THAT(texts(), ElementsAre("正在讀取中……"));
    runSeconds(1);
    EXPECT_THAT(texts(), Contains("網絡錯誤"));
    // The code is held back until the alert has been confirmed and has left.
    EXPECT_THAT(codes, IsEmpty());
    tapText("確定");
    runSeconds(1);
    EXPECT_THAT(codes, ElementsAre(ResultCode::NoResponse));
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(HubLinkTest, TouchesSparkleOnlyOverAnIdleHubAndPassThrough) {
    int passed = 0;
    // This listener claims each touch it gets, so four passes prove that the sparkle layer takes
    // none.
    scene->addTouchListener({.onBegan = [&](const Touch&) { return ++passed > 0; }});
    const Node* layer = scene->addChild(QvTouchEffectLayer::create());
    tap({5, 5});
    system->mainScene = hub;
    tap({5, 5});
    hub->waiting = false;
    tap({5, 5});
    tap({9, 9});
    EXPECT_EQ(passed, 4);
    EXPECT_EQ(layer->getChildren().size(), 2u);
    runSeconds(0.4f);
    EXPECT_THAT(layer->getChildren(), IsEmpty());
}

TEST_F(HubLinkTest, ARescueCodeWaitsWhileTheHubIsBusy) {
    system->mainScene = hub;
    QvNative::setRescueCode("1234");
    // An empty code must not wipe out the one that is waiting.
    QvNative::setRescueCode("");
    EXPECT_EQ(system->receiveRescueCode, "1234");
}

}  // namespace
