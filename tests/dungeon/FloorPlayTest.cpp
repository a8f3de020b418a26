/*
 * Plays a real floor scene frame by frame and checks turn order, suspension, the camera, the log
 * and both touch pads. A test usually sets quest data or system settings first, then enters
 * through playInHall, which returns once the player may act. It then starts one action and either
 * samples the state between frames or lets time pass and reads the result. The scene, the quest
 * and the settings are reached through shared instances, so what a loop's first pass changes is
 * still in force in the second.
 */
#include "data/master/QvMQuest.h"
#include "dungeon/FloorTest.h"
#include "dungeon/actors/QvDGCharOther.h"
#include "dungeon/floor/DungeonControllerABS.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvCodec.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

namespace {

class FloorPlay : public FloorTest {
protected:
    /// The turn phases that follow, without repeats, until the player may act again.
    static std::vector<TurnPhase> phasesOfTurn() {
        // The phase is read before each frame, so the list starts with the phase in force at the
        // call, and one that begins and ends within a single frame goes unseen. The cap of 600
        // frames turns a stuck turn into a failed comparison instead of an endless loop.
        std::vector<TurnPhase> phases;
        for (int frame = 0; frame < 600 && !DungeonScene::isAwaitingInput(); ++frame) {
            if (phases.empty() || phases.back() != actors().turnPhase) phases.push_back(actors().turnPhase);
            runFrames(1);
        }
        return phases;
    }

    // Pairs the text of each line with its height. Heights are floats, so they are rounded to let
    // a test compare them with plain integers.
    static std::vector<std::pair<std::string, int>> logOnScreen() {
        std::vector<std::pair<std::string, int>> lines;
        for (const Label* line : findAll<Label>(DungeonScene::getHistory())) {
            lines.emplace_back(line->getText(), std::lround(line->getPositionY()));
        }
        return lines;
    }

    // Switches a floor that is already running. The mode is stored before setController is called,
    // so that the call finds the new value.
    static void useFixedPad() {
        QvSystem::getInstance()->param.mode_controller = 1;
        floor().setController();
    }

    static std::string save() { return Qv::loadFile(QvDQuest::kSaveFile); }

    // The floating pad takes its centre from where the finger goes down, so this point is free to
    // choose, while the fixed pad has to be touched around kPad.
    static constexpr Vec2 kFinger{600, 250};
    static constexpr Vec2 kPad = DungeonControllerABS::kPadCentre;
};

TEST_F(FloorPlay, WithNobodyElseAStepPassesThePhasesAndABlowSkipsThem) {
    playInHall();
    actors().actionMoveMe();
    EXPECT_THAT(phasesOfTurn(), ElementsAre(TurnPhase::Movers, TurnPhase::Over));
    // The player enters the hall facing up the y axis, so the step leads from (5, 5) to (5, 6).
    EXPECT_EQ(me().mapPosition, Vec2(5, 6));

    // The blow starts in the Player phase, and input returns without another phase showing at the
    // start of any sampled frame.
    actors().actionAttackMe();
    EXPECT_THAT(phasesOfTurn(), ElementsAre(TurnPhase::Player));
}

TEST_F(FloorPlay, EnemiesAttackOneAtATimeInListOrder) {
    // Both enemies stand two cells from the player at (5, 5), one on either side, so both can
    // strike in the same turn.
    playInHall(R"([{"n": 1, "i": 101, "m": 1, "o": {"p": [7, 5]}}, {"n": 2, "i": 102, "m": 1, "o": {"p": [3, 5]}}])");
    actors().actionMove(false);

    std::vector<int> finished;
    for (int frame = 0; frame < 600 && !DungeonScene::isAwaitingInput(); ++frame) {
        runFrames(1);
        // Adds 1 once the first enemy has attacked and 2 once the second has. The sequence 0, 1, 3
        // therefore means first, then second; 0, 3 would mean both at once, and 0, 2, 3 the
        // reverse order.
        finished.push_back((enemy(0).actionState == ActionState::Attacked ? 1 : 0) +
                           (enemy(1).actionState == ActionState::Attacked ? 2 : 0));
    }
    // Frames without a change repeat the same number, and std::unique drops such neighbours, which
    // leaves just the changes.
    finished.erase(std::unique(finished.begin(), finished.end()), finished.end());
    EXPECT_THAT(finished, ElementsAre(0, 1, 3));
}

TEST_F(FloorPlay, TheNearestMoverGoesFirstAndClearsTheWay) {
    // The farther one comes first in the list, and touches the nearer one.
    playInHall(R"([{"n": 1, "i": 101, "m": 1, "o": {"p": [10, 5]}}, {"n": 2, "i": 101, "m": 1, "o": {"p": [8, 5]}}])");
    actors().actionMove(false);
    awaitTurn();
    // The nearer enemy steps from x 8 to 7, which frees the way for the farther one from 10 to 9.
    // In list order the farther one would have its turn while still blocked.
    EXPECT_EQ(enemy(1).mapPosition, Vec2(7, 5));
    EXPECT_EQ(enemy(0).mapPosition, Vec2(9, 5));
}

TEST_F(FloorPlay, AnExceptionInATurnFreezesTheFloorAndIsReported) {
    playInHall();
    // The action throws from inside a later frame, not from this call, so it is the running floor
    // that has to catch it.
    me().setDelayAction(0.1f, [] { throw std::runtime_error("broken"); });
    runSeconds(0.2f);
    // The report has to be answered before the next second of play, in which the message can then
    // appear.
    http::waitUntilIdle();
    runSeconds(1);
    EXPECT_EQ(floor().playState, PlayState::Error);
    // 1000 is the code that the report to the server carries for FloorError::Turn.
    EXPECT_THAT(texts(), Contains(EndsWith("[ 1000 ]")));
}

TEST_F(FloorPlay, AnEntryTalkHoldsPlayBackUnlessItIsUnreadable) {
    QvDQuest::getInstance()->setData(json::parse(R"({"s": 0, "qi": 1, "v": 1})").get());
    // The order of the states matters. The first entry finds a readable talk and is held in
    // NotStarted; the pass then ends by damaging that file, so the second entry has to go on to
    // Playing without it.
    for (const PlayState expected : {PlayState::NotStarted, PlayState::Playing}) {
        sample::enter(sample::floorRecord(R"("fs": 2)"));
        runSeconds(2);
        EXPECT_EQ(floor().playState, expected);
        // The two numbers match "qi" and "v" of the quest set above, so this is the file that the
        // next entry looks for.
        writeFile(QvTalkLayer::getExistTalkFilePath(QvTalkLayer::TalkLayerEvent::DungeonEntry, 1, 1), "damaged");
    }
}

TEST_F(FloorPlay, TheFloorOfARescueHasNoStairsAndItsTargetNeverMoves) {
    const char* run = R"({"s": 0, "qi": 503, "v": 2, "rd": {"n": "桃子", "qi": 503, "v": 2, "mi": 8}})";
    // The run with its "rd" record has to be in place before the hall is entered, since the floor
    // is set up from it.
    QvDQuest::getInstance()->setData(json::parse(run).get());
    playInHall();
    EXPECT_FALSE(actors().getObjectTypeStepBar());
    ASSERT_EQ(actors().getOther().size(), 1u);
    ASSERT_EQ(actors().getOther()[0]->actionState, ActionState::Ready);
    actors().actionMove(false);
    // No frame runs in between, so the turn has to be back with the player by the time actionMove
    // returns.
    EXPECT_EQ(actors().turnPhase, TurnPhase::Player);
}

TEST_F(FloorPlay, ASuspensionGoesDownOnceAndCanBeTakenBack) {
    // Taking a suspension back has to work both when no save was written beforehand and when an
    // older one has to come back unchanged.
    for (const bool hasSave : {false, true}) {
        playInHall();
        if (hasSave) QvDQuest::saveDungeonData();
        const std::string before = save();

        floor().nextAndPause();
        // A repeated request must not descend again: the level goes from 1 to 2 and stays there.
        floor().nextAndPause();
        EXPECT_EQ(QvDQuest::getDungeonLevel(), 2);
        EXPECT_NE(save(), before);

        floor().cancelPause();
        EXPECT_EQ(QvDQuest::getDungeonLevel(), 1);
        // Compares the whole content of the save, so a leftover of the suspension would show even
        // though the level is right again.
        EXPECT_EQ(save(), before);
        EXPECT_EQ(floor().playState, PlayState::Playing);
    }
}

TEST_F(FloorPlay, TheLastStairsClearTheQuestWithoutASave) {
    // With the run already on its last floor, nextLevel has nowhere further to go and ends the
    // quest in Success.
    QvDQuest::getInstance()->getData()->floor = QvDQuest::getInstance()->getDataMaster()->lastFloor;
    playInHall();
    floor().nextLevel();
    runSeconds(1);
    EXPECT_EQ(floor().playState, PlayState::Success);
    EXPECT_THAT(texts(), Contains("繼續"));
    EXPECT_EQ(save(), "");
}

// A step lands 0.23 s (fast: 0.13 s) after it starts; a blow hits after 0.23 s (0.13 s) and, with nobody about,
// gives the turn back 0.3 s (0.25 s) later. Each delay is rounded to whole frames, and the second one starts a frame
// after the first.
TEST_F(FloorPlay, TheFastSettingHalvesStepsAndBlowsFromTheFirstFrame) {
    struct Case {
        int speedMode;
        float speed;
        int stepFrames;
        int blowFrames;
    };
    // At 60 frames a second, 0.23 s is 13.8 frames, rounded to 14, and 0.3 s is 18, so a blow
    // takes 14 + 1 + 18 = 33. In the fast mode 0.13 s gives 8 and 0.25 s gives 15, so it takes 8 +
    // 1 + 15 = 24.
    for (const Case& setting : {Case{0, 1, 14, 33}, Case{1, 2, 8, 24}}) {
        // The mode is set before the hall is entered, so the very first step has to run at the new
        // speed.
        QvSystem::getInstance()->param.mode_speed = setting.speedMode;
        playInHall();
        EXPECT_EQ(DungeonScene::getSpeed(), setting.speed);

        const Vec2 start = me().mapPosition;
        actors().actionMoveMe();
        int frames = 0;
        // mapPosition changes when the step lands, not when it starts, so the loop counts the
        // length of the step.
        for (; frames < 60 && me().mapPosition == start; ++frames) runFrames(1);
        EXPECT_EQ(frames, setting.stepFrames) << setting.speedMode;

        // The rest of the step's turn has to pass first, or the blow would start in the middle of
        // it and the count would be off.
        awaitTurn();
        actors().actionAttackMe();
        for (frames = 0; frames < 90 && !DungeonScene::isAwaitingInput(); ++frames) runFrames(1);
        EXPECT_EQ(frames, setting.blowFrames) << setting.speedMode;
    }
}

TEST_F(FloorPlay, TheCameraCentresAboveItsTargetAndCompletesOnlyRealMoves) {
    playInHall();
    int completions = 0;
    // This move takes no time, so its callback must stay silent. It would add 1 and the last move
    // adds 10, so the final 10 shows that just the last one reported, and did so once.
    floor().cameraMovePosition({100, 60}, 0, [&] { ++completions; });
    EXPECT_EQ(floor().getCameraPosition(), Vec2(-200, -200));

    floor().cameraZoom(1, 0.3f);
    floor().cameraMovePosition({100, 60}, 0.1f);
    floor().cameraMoveTarget(&me(), 0.3f, [&] { completions += 10; });
    runSeconds(1);
    EXPECT_EQ(completions, 10);
}

TEST_F(FloorPlay, TheLogKeepsItsNewestLinesOnScreen) {
    playInHall();
    // The empty text takes no line. Of the six others the screen keeps the newest five, so "1" is
    // gone in the end.
    for (const char* text : {"1", "2", "", "3", "4", "5", "6"}) DungeonScene::addHistoryLog(text);
    runSeconds(0.3f);
    // Lines slide in one after another, so 0.3 s is enough for two of them and not for the whole
    // queue.
    EXPECT_EQ(logOnScreen().size(), 2u);
    runSeconds(1.2f);
    EXPECT_THAT(logOnScreen(),
                ElementsAre(Pair("2", 30), Pair("3", 60), Pair("4", 90), Pair("5", 120), Pair("6", 150)));
    EXPECT_EQ(DungeonScene::getHistory()->getOpacity(), 120);
    runSeconds(3);
    // The log dims from 120 to 20 when no new line has come for a while.
    EXPECT_EQ(DungeonScene::getHistory()->getOpacity(), 20);
}

TEST_F(FloorPlay, ClearingTheLogDuringASlideDoesNotFreezeIt) {
    playInHall();
    DungeonScene::addHistoryLog("old");
    // Three frames leave "old" in the middle of its slide when the screen is cleared. If the
    // slide's end were awaited in vain, "new" would never appear.
    runFrames(3);
    DungeonScene::getHistory()->clear();
    DungeonScene::addHistoryLog("new");
    runSeconds(0.5f);
    EXPECT_THAT(logOnScreen(), ElementsAre(Pair("new", 30)));
    // Clearing empties the screen but not the record behind it, which still holds both lines.
    EXPECT_EQ(DungeonScene::getHistory()->getLog().size(), 2u);
}

TEST_F(FloorPlay, TheFloatingPadTurnsWalksAndAttacksByDistance) {
    playInHall();
    touches::begin(kFinger);
    // The distance from the first touch decides. About 42 units (30, 30) just turn the player,
    // about 141 units (100, 100) set padAngle and walk, and coming back to 42 stops the walk.
    // Letting go at about 14 units strikes.
    touches::move(kFinger + Vec2(30, 30));
    EXPECT_EQ(me().angle, QvDGChar::RIGHT_UP);
    EXPECT_EQ(me().padAngle, QvDGChar::ANGLE_NONE);
    touches::move(kFinger + Vec2(-100, 100));
    EXPECT_EQ(me().padAngle, QvDGChar::LEFT_UP);
    touches::move(kFinger + Vec2(30, -30));
    EXPECT_EQ(me().padAngle, QvDGChar::ANGLE_NONE);
    touches::end(kFinger + Vec2(10, 10));
    EXPECT_EQ(me().actionState, ActionState::Attacking);
}

TEST_F(FloorPlay, MarkersShowWhereABlowWouldLandAndPulseOnAnEnemy) {
    playInHall(R"([{"n": 1, "i": 101, "m": 5, "o": {"p": [7, 6]}}])");
    me().setAngle(QvDGChar::RIGHT_DOWN);
    // Looks the markers up by tag at each call, because they are removed and made anew as touches
    // come and go.
    const auto markers = [] { return map().getChildrenByTag(-11); };

    touches::begin(kFinger);
    ASSERT_EQ(markers().size(), 2u);
    struct Expected {
        Vec2 cell;
        Color3 color;
        bool pulses;
    };
    // Facing right-down from (5, 5), the blow covers two cells. The empty one gets a steady
    // marker, the enemy's one a red marker that pulses.
    const Expected expected[] = {{{7, 5}, {220, 190, 50}, false}, {{7, 6}, {255, 50, 10}, true}};
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        const Node* marker = markers()[index];
        const Expected& cell = expected[index];
        EXPECT_EQ(marker->getPosition(), DungeonMap::convertMapToPos(cell.cell) + Vec2(0, 16)) << index;
        // The drawing order follows x + y - 5, so (7, 5) gives 7 and (7, 6) gives 8.
        EXPECT_EQ(marker->getZOrder(), static_cast<int>(cell.cell.x + cell.cell.y) - 5) << index;
        EXPECT_EQ(marker->getColor(), cell.color) << index;
        EXPECT_EQ(marker->getRunningActionCount() > 0, cell.pulses) << index;
    }
    touches::cancelAll();
    EXPECT_TRUE(markers().empty());

    map().showAttackHitMe();
    // An empty list of cells takes away the markers that the call before it put up.
    map().showAttackHit({});
    EXPECT_TRUE(markers().empty());
}

TEST_F(FloorPlay, ACancelledTouchEndsTheWalkWithEitherPad) {
    playInHall();
    // The first pass uses the floating pad and the second the fixed one, which useFixedPad
    // switches to at the end of the pass.
    for (const Vec2 centre : {kFinger, kPad}) {
        touches::begin(centre + Vec2(1, 1));
        touches::move(centre + Vec2(100, 100));
        EXPECT_EQ(me().padAngle, QvDGChar::RIGHT_UP);
        touches::cancelAll();
        EXPECT_EQ(me().padAngle, QvDGChar::ANGLE_NONE);
        // No frame has run since the touch began, so no step has started and the turn must still
        // be the player's.
        EXPECT_TRUE(DungeonScene::isAwaitingInput());
        useFixedPad();
    }
}

TEST_F(FloorPlay, StatesDecideWhatThePadsAllow) {
    using enum StateMoveBeginType;
    playInHall();
    for (const Vec2 centre : {kFinger, kPad}) {
        // Bound and Pinned keep the pad from setting a direction, whereas Confusion lets it
        // through.
        for (const auto& [state, walks] : {std::pair(Bound, false), {Pinned, false}, {Confusion, true}}) {
            me().stateMoveBegin = state;
            touches::begin(centre);
            touches::move(centre + Vec2(100, 100));
            EXPECT_EQ(me().padAngle == QvDGChar::RIGHT_UP, walks);
            touches::cancelAll();
        }
        useFixedPad();
    }
}

TEST_F(FloorPlay, TheTurnButtonKeepsTheFixedPadFromWalking) {
    playInHall();
    useFixedPad();
    const Vec2 turnButton(1136 - 290, 75);
    touches::begin(turnButton, 1);
    // The second finger lands while the first one holds the turn button, so the pad changes the
    // facing and starts no walk.
    touches::begin(kPad + Vec2(50, -50), 2);
    EXPECT_EQ(me().angle, QvDGChar::RIGHT_DOWN);

    touches::end(turnButton, 1);
    touches::move(kPad + Vec2(50, 50), 2);
    // Half a second is longer than a step. A pad touch that began under the turn button must not
    // become a walk, even after the button is let go and the finger moves on.
    runSeconds(0.5f);
    EXPECT_EQ(me().mapPosition, Vec2(5, 5));
    touches::end(kPad, 2);
}

}  // namespace
