/*
 * Drives the animation player with a small handwritten data file and checks the events it reports,
 * the pixels it draws and how it copes with handlers that interfere and with damaged data. Each
 * player writes its reports into the shared diary, which the tests read after running a number of
 * frames. Data is registered globally by path, so it is removed after every test.
 */
#include "EngineTest.h"
#include "engine/anim/AnimationPlayer.h"

using namespace eng;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The events are out of order on purpose, as they must be reported by frame. The damage test
// replaces pieces of this text literally, so changed spacing or numbers here must be carried over
// there.
constexpr char kData[] = R"({
  "cells": {"red": {"image": "Png/fx.png", "rect": [0, 0, 10, 10], "pivot": [0.5, 0.5]},
            "green": {"image": "Png/fx.png", "rect": [10, 0, 10, 10], "pivot": [0, 0]}},
  "animations": {
    "slide": {"fps": 30, "frames": 30, "events": [[29, "last"], [0, "first"], [15, "middle"]], "parts": [
      {"parent": -1, "blend": "normal",
       "keys": {"cell": [[0, "red"], [25, ""]], "x": [[0, 0, "in"], [20, 400]], "opacity": [[0, 1, "step"], [20, 0.5]]}},
      {"parent": 0, "blend": "add", "keys": {"cell": [[0, "green"]], "y": [[0, 50]], "scaleX": [[0, 3]]}}]},
    "short": {"fps": 60, "frames": 2}}})";

class AnimationPlayerTest : public EngineTest {
protected:
    AnimationPlayerTest() { writeFile("fx/Png/fx.png", quarters().encodePng()); }
    ~AnimationPlayerTest() override { animations::removeAllData(); }

    AnimationPlayer* addPlayer(const std::string& data = kData) {
        // The file has to be written before addData reads it, and the data registered before a
        // player is created by name.
        writeFile("fx/fx.ssbp", data);
        animations::addData("fx/fx.ssbp");
        AnimationPlayer* player = scene->addChild(AnimationPlayer::create("fx"));
        player->setPosition(100, 100);
        player->onPlayEnd = note("end");
        player->onUserData = [this](const std::string& text) { diary.push_back(text); };
        return player;
    }
};

TEST_F(AnimationPlayerTest, ItReportsEventsInEachLoopAndThenItsEnd) {
    // Two loops starting at frame 10 leave 20 + 30 = 50 frames, which at 30 a second last 100 of
    // the engine's. The first loop starts behind "first" and so does not report it.
    addPlayer()->play("slide", 2, 10);
    runFrames(99);
    EXPECT_THAT(takeDiary(), ElementsAre("middle", "last", "first", "middle", "last"));
    runFrames(1);
    EXPECT_THAT(takeDiary(), ElementsAre("end"));
    runSeconds(2);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(AnimationPlayerTest, PartsFollowTheirKeysAndParentsAfterTheDataIsRemoved) {
    addPlayer()->play("slide", 1);
    // The running play must hold on to its data and texture by itself.
    animations::removeAllData();
    Director::getInstance()->purgeCaches();
    // This is animation frame 10, halfway to the key at 20. The easing turns a half into a
    // quarter, so x is 100 and red is centred at 200. The green child starts there, 50 higher, and
    // is 30 wide.
    runFrames(20);
    EXPECT_EQ(pixelAt({197, 97}), kRed);
    EXPECT_EQ(pixelAt({228, 158}), kGreen);
    runSeconds(2);
    // The empty cell hides the root from frame 25, yet its child stays visible at the final x of
    // 400 and inherits the opacity of 0.5.
    EXPECT_EQ(pixelAt({500, 100}), kBlack);
    EXPECT_THAT(pixelAt({528, 158}), LooksLike(Color3(0, 128, 0)));
}

TEST_F(AnimationPlayerTest, HandlersMayPlayOnReplaceThemselvesAndRemoveThePlayer) {
    AnimationPlayer* player = addPlayer();
    player->onUserData = [player](const std::string&) { player->play("short", 1); };
    player->onPlayEnd = [this, player] {
        // The handler replaces itself while it runs and uses its captures afterwards, so the
        // player must keep the running one alive until it returns.
        player->onPlayEnd = [this, player] {
            player->removeFromParent();
            diary.emplace_back("second end");
        };
        player->play("short", 1);
        diary.emplace_back("first end");
    };
    player->play("slide");
    runFrames(10);
    EXPECT_THAT(diary, ElementsAre("first end", "second end"));
}

TEST_F(AnimationPlayerTest, EndlessAndStoppedPlaysReportNoEnd) {
    addPlayer()->play("short");
    AnimationPlayer* stopped = addPlayer();
    stopped->play("short", 1);
    // Stopping is not finishing, so the end handler stays silent.
    stopped->stop();
    runSeconds(1);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(AnimationPlayerTest, DamagedDataIsRefusedAndThePlayStillEnds) {
    const std::pair<std::string, std::string> damages[] = {
        {R"("parent": 0)", R"("parent": 1)"},
        {R"("parent": -1)", R"("parent": -2)"},
        {R"([0, "green"])", R"([0, "pink"])"},
        {"[10, 0, 10, 10]", "[15, 0, 10, 10]"},
        {"[0, 0, 10, 10]", "[0, 0]"},
        {"Png/fx.png", "absent.png"},
        {R"("fps": 30)", R"("fps": 0)"},
        {R"("frames": 30)", R"("frames": -1)"},
        {"[20, 400]", "[20, 1e300]"},
        {"[20, 400]", "20"},
        {R"("in")", R"("wobble")"},
        {R"("animations")", R"("other")"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string data = kData;
        // Changes only the first occurrence. A text that is not found would make replace throw.
        addPlayer(data.replace(data.find(sound), sound.size(), damaged))->play("slide");
        // Emptying the warnings here makes sure that each damage causes its own.
        EXPECT_THAT(std::exchange(warnings, {}), Contains(HasSubstr("fx/fx.ssbp"))) << damaged;
        runFrames(1);
        // The play was to be endless, but without usable data it ends within a frame, so whoever
        // waits for the end is not left hanging.
        EXPECT_THAT(takeDiary(), ElementsAre("end")) << damaged;
    }
}

}  // namespace
