/*
 * Plays the hub as a player would, with taps, scene changes and returns from the background, and
 * checks which screen, alert or request results. The fixture starts the hub on its home screen,
 * waits until it stands and then clears the request list, so what a test finds there is its own
 * doing. The transport records each address and returns an empty response, which counts as a
 * failure. Waits are given in virtual seconds or frames, and several tests act in the middle of a
 * change on purpose.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "flow/Tutorial.h"
#include "flow/hub/MainLayers.h"
#include "flow/hub/MainMenuLayer.h"
#include "flow/hub/MainModalLayers.h"
#include "flow/hub/MainShutterLayer.h"
#include "flow/hub/MainTalkLayer.h"
#include "flow/purchase/QvPurchaseLayer.h"
#include "frame/QvMenuChild.h"
#include "frame/QvWebviewLayer.h"
#include "net/QvApiPresent.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// The hub on its home screen. Every request fails.
class HubTest : public GameTest {
protected:
    static constexpr Vec2 kHomeBuilding{996, 230};
    static constexpr Vec2 kBathhouseBuilding{936, 420};

    HubTest() {
        http::setTransport([this](const HttpRequest& request) {
            requests.push_back(request.url);
            return HttpResponse{};
        });
        system->titleDay = Qv::getDay();
        Director::getInstance()->replaceScene(MainScene::createScene(MainScene::Layers::Home));
        runSeconds(2);
        // Read after the scene has started, as replaceScene() does not put the hub on the stage at
        // once.
        hub = system->mainScene;
        requests.clear();
    }

    void openMap() {
        hub->showMainMenu();
        runSeconds(0.8f);
    }

    void expectArrivalAt(const std::string& title) {
        runSeconds(3);
        EXPECT_THAT(texts(), Contains(title));
        EXPECT_FALSE(hub->waiting);
        for (const Node* door : hub->getShutterLayer()->getChildren()) {
            // The doors must rest beyond the edges of a screen 1136 wide, whose middle is 568, yet
            // not far away. A door at x = 1200 is 632 from the middle and passes; one at 1000
            // would still stand in the picture.
            const float distance = std::abs(door->getPositionX() - 568);
            EXPECT_TRUE(distance > 568 && distance < 800) << "a door rests at " << door->getPositionX();
        }
    }

    /// Of the buildings and the close button.
    std::vector<std::string> tappableOnMap() {
        // Opens a fresh map for the current tutorial step, since the step decides which buttons
        // are enabled. The first seven characters of the picture name tell the buttons apart, and
        // sorting makes the result independent of the order of the children.
        openMap();
        MainMenuLayer* map = findAll<MainMenuLayer>(hub).at(0);
        std::vector<std::string> pictures;
        for (const QvMenuChild* button : findAll<QvMenuChild>(map)) {
            if (button->getEnable()) pictures.push_back(button->getPictureName().substr(0, 7));
        }
        // Taken away so that the next call finds its own map first and not this one.
        map->removeFromParent();
        std::ranges::sort(pictures);
        return pictures;
    }

    QvSystem* system = QvSystem::getInstance();
    MainScene* hub = nullptr;
    std::vector<std::string> requests;
};

TEST_F(HubTest, TheTutorialOpensTheBuildings) {
    system->setTutorialStep(TutorialStep::Registered);
    EXPECT_THAT(tappableOnMap(), ElementsAre("190.103"));
    system->setTutorialStep(TutorialStep::Departed);
    EXPECT_THAT(tappableOnMap(), ElementsAre("190.101", "190.103"));
    system->setTutorialStep(QvSystem::kTutorialEnd);
    // The close button, 100.010, joins at the end: until then the player cannot leave the map
    // without choosing a building.
    EXPECT_THAT(tappableOnMap(), ElementsAre("100.010", "190.101", "190.103", "190.104", "190.106"));
}

TEST_F(HubTest, AClosingMapTakesNoFurtherTap) {
    openMap();
    tap(kHomeBuilding);
    // Seven frames are too few for the map to be gone, so the second tap hits a map that is still
    // closing. The first choice has to win.
    runFrames(7);
    tap(kBathhouseBuilding);
    expectArrivalAt("za的茶屋");
}

TEST_F(HubTest, AMapTapDoesNotDisturbTheSwitchOfARescueLink) {
    openMap();
    system->setReceiveRescueCode("12345678");
    // The link has begun its switch to the bathhouse while the map still takes touches; the tap
    // for home must be ignored.
    runFrames(7);
    tap(kHomeBuilding);
    expectArrivalAt("zov澡堂");
}

TEST_F(HubTest, TheForegroundCheckFollowsARequestInFlight) {
    system->param.setCode("account");
    // Eleven seconds in the background are long enough for the check to be due.
    system->backgroundTime = Qv::getTime() - 11;
    bool answered = false;
    QvApiPresent::getData([&](int) { answered = true; });
    hub->getMainLayer()->onEnterForeground();
    // The check is due but held back while the present request is unanswered; it goes out after
    // the answer, even though that is a failure.
    EXPECT_EQ(requests.size(), 1);

    runFrames(2);
    EXPECT_TRUE(answered);
    EXPECT_THAT(requests, ElementsAre(HasSubstr("Present/"), EndsWith("Auth/check")));
}

TEST_F(HubTest, AReturnWhileAnotherSceneTakesTheHubsPlaceNeitherChecksNorAlerts) {
    const std::unique_ptr<Application> application = createApplication(paths::kSettings);
    system->param.setCode("account");
    const auto stayAway = [&](int seconds) {
        application->onBackground();
        // Moves the clock without running frames, as the game stands still in the background.
        wallclock::advance(seconds);
        application->onForeground();
    };

    // Asked for in the frame that goes to the background, as a departure's answer may do: the change has not begun.
    Director::getInstance()->replaceScene(Scene::create(), 1.0f);
    // Long enough for an account check, as in the test above, so its absence is due to the waiting
    // scene change.
    stayAway(11);
    runFrames(2);
    // Without the hub on the stage the second stay would prove nothing.
    ASSERT_EQ(system->mainScene, hub) << "the hub is still on the stage while it fades";
    // More than a day, which would otherwise bring the alert that leads to the title.
    stayAway(25 * 3600);
    runFrames(2);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(hub->getChildByTag(Tag::SystemAlert), nullptr);
}

TEST_F(HubTest, AHubThatIsToBeReplacedOpensNoShop) {
    const auto isKobanButton = [](const QvMenuChild* button) { return button->getPictureName() == "100.015.4.1.png"; };
    const std::vector<QvMenuChild*> buttons = findAll<QvMenuChild>(hub);
    const auto kobanButton = std::ranges::find_if(buttons, isKobanButton);
    ASSERT_NE(kobanButton, buttons.end());
    const Vec2 middle = centerOf(*kobanButton);
    // The hub leaves the stage during the wait below; this reference keeps it alive so that it can
    // be searched afterwards.
    const RefPtr<MainScene> leaving(hub);

    // A finger on the button as a departure, or a return to the title, asks for the next scene; then a second tap.
    touches::begin(middle);
    Director::getInstance()->replaceScene(Scene::create(), 1.2f);
    // The touch began before the change was asked for and ends after it, so the button has to
    // judge at the release, not at the start.
    touches::end(middle);
    tap(middle);
    runSeconds(2);
    EXPECT_THAT(findAll<QvPurchaseLayer>(hub), IsEmpty());
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(HubTest, TheWayHomeChecksTheAccountOnlyWhenTheLastCheckIsOverThreeMinutesOld) {
    system->param.setCode("account");
    const auto checksOnTheWayHome = [this] {
        // Empties the list so that the count covers this trip alone.
        requests.clear();
        hub->changeMenuLayer(MainScene::Layers::Home);
        runSeconds(2);
        return std::ranges::count_if(requests, [](const std::string& url) { return url.ends_with("Auth/check"); });
    };

    // The limit is exclusive: a check 180 seconds old still holds, one of 181 seconds is renewed.
    system->homeCheckTime = Qv::getTime() - 180;
    EXPECT_EQ(checksOnTheWayHome(), 0);
    system->homeCheckTime = Qv::getTime() - 181;
    EXPECT_EQ(checksOnTheWayHome(), 1);
    // The failed check lets the player go on, and counts as the latest.
    tapText("確定");
    expectArrivalAt("za的茶屋");
    EXPECT_EQ(checksOnTheWayHome(), 0);
}

TEST_F(HubTest, AHelpPageLiftsTheOverlayAndIsShownOnce) {
    const HelpPage help{3, "page"};
    hub->getMainLayer()->showFirstVisitHelp(help);
    EXPECT_NE(hub->getChildByTag(Tag::Loading), nullptr);
    runSeconds(1);
    // The overlay covers the loading of the page. It must go even though the request fails, or the
    // hub would stay blocked.
    EXPECT_EQ(hub->getChildByTag(Tag::Loading), nullptr);

    // The second call for the same page adds nothing; the one layer found is that of the first.
    hub->getMainLayer()->showFirstVisitHelp(help);
    EXPECT_EQ(findAll<QvWebviewLayer>(hub).size(), 1);
}

TEST_F(HubTest, ANewDayStopsASwitchAndLeadsToTheTitle) {
    // Any day other than today counts as a change, so the clock itself need not move.
    system->titleDay = Qv::getDay() + 1;
    hub->changeMenuLayer(MainScene::Layers::Home);
    runSeconds(2);
    // The old screen is gone and the new one was not built: the switch stops behind the alert, and
    // confirming that starts the way to the title.
    EXPECT_EQ(hub->getMainLayer(), nullptr);
    tapText("確定");
    runSeconds(9);
    EXPECT_THAT(texts(), Contains("- PUSH START -"));
    // The title has taken over today's date, so the next switch would not be stopped again.
    EXPECT_TRUE(system->checkDay());
}

TEST_F(HubTest, TheKeepersLineIsTypedWhereItStandsWhenWhole) {
    // The line is full before its full stop, which cannot start the next line: the character before it goes down.
    std::string line;
    for (int count = 0; count < 22; ++count) line += "很";
    line += "。好";
    MainTalkLayer* talk = hub->getTalkLayer();
    talk->setMassage(line);
    talk->startTalk();
    auto* typing = dynamic_cast<Label*>(talk->getChildByTag(12));
    ASSERT_NE(typing, nullptr);
    // A character typed at the end of the first line and moved down later would leave pixels that
    // the whole text does not have. The break must be known from the start: 21 characters above,
    // three below.
    EXPECT_EQ(strayPixelsWhileTyping(typing, line), 0);
    EXPECT_EQ(typing->getLineCount(), 2);
}

TEST_F(HubTest, TheTalkBoxIsOutOfSightWhileADialogOrACardLiesOverIt) {
    MainTalkLayer* talk = hub->getTalkLayer();
    MainLayers* screen = hub->getMainLayer();
    ASSERT_TRUE(talk->isVisible());

    const auto panelAt = [](Node* parent, Vec2 middle) {
        Sprite* panel = parent->addChild(Sprite::create());
        panel->setTextureRect({0, 0, 200, 100});
        panel->setPosition(middle);
        return panel;
    };
    const auto cardAt = [&](Vec2 middle) {
        Sprite* card = panelAt(screen, middle);
        talk->hideUnder(card);
        // The talk box looks at its cards anew in each frame, so one frame has to pass before the
        // result shows.
        runFrames(1);
        return card;
    };
    Sprite* beside = cardAt({900, 100});
    EXPECT_TRUE(talk->isVisible());
    Sprite* over = cardAt({300, 100});
    EXPECT_FALSE(talk->isVisible());
    // Moved without another call of hideUnder(): the box follows the card by itself.
    over->setPosition(900, 400);
    runFrames(1);
    EXPECT_TRUE(talk->isVisible());
    over->setPosition(300, 100);
    // A card that leaves the screen while it lies over the box must not keep it hidden.
    screen->removeChild(over);
    runFrames(1);
    EXPECT_TRUE(talk->isVisible());

    // Of a dialog, which lies over the whole screen, only its panels count.
    for (const auto& [middle, hides] : {std::pair{Vec2(568, 500), false}, {Vec2(568, 200), true}}) {
        auto* dialog = make<MainModalLayers>();
        panelAt(dialog, middle);
        screen->addModalLayer(dialog);
        runFrames(1);
        EXPECT_EQ(talk->isVisible(), !hides);
        screen->removeModalLayer();
        // Gives the dialog time to leave before the box is looked at again.
        runSeconds(0.3f);
        EXPECT_TRUE(talk->isVisible());
    }
    screen->removeChild(beside);
}

TEST_F(HubTest, WhatADialogsBoardWouldCutOfTheScreenIsOutOfSightWhileTheDialogIsOpen) {
    MainLayers* screen = hub->getMainLayer();
    const auto entryAt = [&](Vec2 middle) {
        QvMenuChild* entry = screen->addChild(make<QvMenuChild>());
        entry->setTextureRect({0, 0, 300, 80});
        entry->setPosition(middle);
        return entry;
    };
    QvMenuChild* cut = entryAt({900, 100});
    QvMenuChild* clear = entryAt({900, 600});
    QvMenuChild* away = entryAt({900, 300});
    // Hidden by the screen before the dialog opens, and lying wholly under the board at 260 to
    // 340.
    away->setVisible(false);

    auto* dialog = make<MainModalLayers>();
    Sprite* board = dialog->addChild(Sprite::create());
    board->setTextureRect({0, 0, 1136, 300});
    // The board covers the heights 110 to 410. It cuts through the entry at 60 to 140 and leaves
    // the one at 560 to 640 untouched.
    board->setPosition(568, 260);
    screen->addModalLayer(dialog);
    runFrames(1);
    EXPECT_FALSE(cut->isVisible());
    EXPECT_TRUE(clear->isVisible());

    screen->removeModalLayer();
    runSeconds(0.3f);
    EXPECT_TRUE(cut->isVisible());
    // What the screen hid itself stays hidden.
    EXPECT_FALSE(away->isVisible());
}

TEST_F(HubTest, ACardOverTheKeeperAloneHidesTheKeeperAndLeavesTheLine) {
    MainTalkLayer* talk = hub->getTalkLayer();
    talk->changeChar("za", 1, 2);
    runSeconds(0.5f);
    const Node* keeper = talk->getChildByTag(5);
    ASSERT_NE(keeper, nullptr);

    Sprite* card = hub->getMainLayer()->addChild(Sprite::create());
    card->setTextureRect({0, 0, 400, 200});
    // Covers x from 50 to 450 and y from 220 to 420, where the keeper stands, but stays above the
    // box with the line.
    card->setPosition(250, 320);
    talk->hideUnder(card);
    runFrames(1);
    EXPECT_TRUE(talk->isVisible());
    EXPECT_FALSE(keeper->isVisible());

    card->setPosition(900, 320);
    runFrames(1);
    EXPECT_TRUE(keeper->isVisible());
}

}  // namespace
