/*
 * Runs timers, actions, easings and sprite animations frame by frame and checks what has happened
 * at which frame. Callbacks made with note() write a word into the fixture's diary, which thus
 * records what ran and in which order. Expected frame numbers follow from sixty frames to a
 * second: 0.1 seconds are 6 frames, half a second is 30. The random number checks at the end need
 * no scene.
 */
#include "EngineTest.h"
#include "engine/core/Clock.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TimeTest : public EngineTest {
protected:
    /// The frames from now in which the diary grows.
    std::vector<int> busyFrames(int count) {
        std::vector<int> frames;
        for (int frame = 1; frame <= count; ++frame) {
            const std::size_t before = diary.size();
            runFrames(1);
            if (diary.size() > before) frames.push_back(frame);
        }
        return frames;
    }

    Node* node = scene->addChild(Node::create());
};

TEST_F(TimeTest, TimersFireOnTheirFrames) {
    scheduler::once(node, "once", 0.1f, note("once"));
    // After a first wait of 0.5 seconds the three shots come 0.25 seconds apart, at the frames 30,
    // 45 and 60.
    scheduler::repeat(node, "thrice", 0.25f, note("thrice"), 3, 0.5f);
    EXPECT_THAT(busyFrames(120), ElementsAre(6, 30, 45, 60));
}

TEST_F(TimeTest, ArmingAPendingKeyTakesTheNewDelayAndKeepsTheFirstFunction) {
    scheduler::once(node, "key", 0.1f, note("first"));
    // The pending timer moves to frame 12 but still writes "first". A key belongs to its target,
    // so the scene's timer of the same name is separate and fires at 18.
    scheduler::once(node, "key", 0.2f, note("second"));
    scheduler::once(scene.get(), "key", 0.3f, note("other target"));
    EXPECT_THAT(busyFrames(30), ElementsAre(12, 18));
    EXPECT_THAT(diary, ElementsAre("first", "other target"));
}

TEST_F(TimeTest, AFiringTimerMayArmItsOwnKey) {
    // The key is free before the callback runs, so the new timer counts from frame 6 and fires at
    // 12. The first shot writes nothing, hence no 6 in the list.
    scheduler::once(node, "key", 0.1f, [&] {
        EXPECT_FALSE(scheduler::isPending(node, "key"));
        scheduler::once(node, "key", 0.1f, note("again"));
    });
    EXPECT_THAT(busyFrames(30), ElementsAre(12));
}

TEST_F(TimeTest, TimersAndActionsWaitOffStage) {
    const RefPtr<Node> waiting = Node::create();
    scheduler::once(waiting.get(), "key", 0.1f, note("timer"));
    waiting->runAction(act::sequence({act::delay(0.2f), act::call(note("action"))}));
    EXPECT_THAT(busyFrames(30), IsEmpty());
    scene->addChild(waiting.get());
    // Counted from the moment the node joined the scene: the 30 frames off stage used up nothing
    // of either wait.
    EXPECT_THAT(busyFrames(30), ElementsAre(6, 12));
}

TEST_F(TimeTest, StoppingActionsSparesTimers) {
    scheduler::once(node, "key", 0.1f, note("timer"));
    node->runAction(act::call(note("action")));
    node->stopAllActions();
    runSeconds(1);
    EXPECT_THAT(diary, ElementsAre("timer"));
}

TEST_F(TimeTest, FramesMoveTheVirtualClock) {
    const std::int64_t start = wallclock::now();
    runSeconds(10.5f);
    EXPECT_EQ(wallclock::now() - start, 10);
}

TEST_F(TimeTest, MovesAndJumpsThatRunTogetherAddUp) {
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::moveTo(1, {0, 40}));
    node->runAction(act::jumpBy(1, {20, 0}, 50, 1));
    runSeconds(0.5f);
    // Halfway the x shares are 50, 0 and 10, the y shares 0, 20 and 50, the last being the top of
    // the jump. The moveTo has to add its way from the start, (0, 40), because setting the
    // position outright would wipe out the other two.
    EXPECT_THAT(node->getPosition(), IsAt(60, 70));
    runSeconds(0.5f);
    EXPECT_THAT(node->getPosition(), IsAt(120, 40));
    EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(TimeTest, ChangesStartFromThePresentState) {
    node->setOpacity(100);
    node->setScale(2);
    node->setRotation(350);
    node->runAction(act::spawn({act::fadeOut(1), act::scaleBy(1, 3), act::rotateTo(1, 10), act::tintTo(1, kRed)}));
    runSeconds(0.5f);
    EXPECT_NEAR(node->getOpacity(), 50, 1);
    EXPECT_NEAR(node->getScale(), 4, 0.01);
    // Rotation takes the short way from 350 to 10, that is up to 370, and passes 360 halfway.
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
    EXPECT_THAT(node->getColor(), LooksLike(Color3(255, 127, 127)));
}

TEST_F(TimeTest, CompositeActionsLoseNoTime) {
    // Parts of a frame and a half.
    node->runAction(act::sequence({act::repeat(act::delay(0.025f), 20), act::call(note("repeated")), nullptr,
                                   act::spawn({act::delay(0.1f), act::delay(0.5f)}), act::call(note("spawned")),
                                   act::targeted(node, act::removeSelf()), act::call(note("too late"))}));
    // Twenty waits of 0.025 seconds end at frame 30 only if each hands its leftover time on;
    // rounded up to two frames each, they would take 40. The spawn lasts as long as its longest
    // part, half a second more.
    EXPECT_THAT(busyFrames(90), ElementsAre(30, 60));
    EXPECT_THAT(diary, ElementsAre("repeated", "spawned"));
}

TEST_F(TimeTest, AnEndlessInstantActionRunsOnceAFrameUntilItsTagIsStopped) {
    node->runAction(act::forever(act::call(note("tick")))->withTag(3));
    runFrames(4);
    node->stopActionByTag(3);
    runFrames(4);
    EXPECT_EQ(diary.size(), 4U);

    // A sprite's description may give such a delay, which would fit a frame a million times.
    node->runAction(act::forever(act::sequence({act::delay(1e-8f), act::call(note("tick"))})));
    runFrames(1);
    EXPECT_EQ(diary.size(), 5U);
}

TEST_F(TimeTest, EasingsFollowTheirCurvesAndEndExactly) {
    const auto move = [] { return act::moveBy(1, {100, 0}); };
    const std::tuple<RefPtr<Action>, float, float> cases[] = {
        {act::easeIn(move(), 2), 6.25f, 56.25f},      {act::easeOut(move(), 2), 50, 86.6f},
        {act::easeInOut(move(), 2), 12.5f, 87.5f},    {act::easeBackIn(move()), -6.41f, 18.26f},
        {act::easeBackOut(move()), 81.74f, 106.41f},  {act::easeBackInOut(move()), -9.97f, 109.97f},
        {act::easeBounceOut(move()), 47.27f, 97.27f},
    };
    for (const auto& [action, atQuarter, atThreeQuarters] : cases) {
        // moveBy starts from where the node stands, so without this the later cases would begin at
        // 100.
        node->setPosition(0, 0);
        node->runAction(action);
        runSeconds(0.25f);
        EXPECT_NEAR(node->getPositionX(), atQuarter, 0.02);
        runSeconds(0.5f);
        EXPECT_NEAR(node->getPositionX(), atThreeQuarters, 0.02);
        runSeconds(0.25f);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(TimeTest, AFrameAnimationShowsEachFrameAndKeepsTheLast) {
    writeSheet();
    frames::addSheet("sheet.plist");
    Sprite* sprite = scene->addChild(Sprite::create());
    sprite->runAction(act::animate({frames::get("green"), frames::get("blue")}, 0.1f, 2));
    Director::getInstance()->purgeCaches();
    // Puts the checks in the middle of the six-frame steps, at 3, 9, 15, 21 and 27. Two rounds end
    // at frame 24, so the last check sees the picture that stays.
    runFrames(3);
    for (const Vec2 corner : {Vec2(10, 0), Vec2(0, 10), Vec2(10, 0), Vec2(0, 10), Vec2(0, 10)}) {
        EXPECT_EQ(sprite->getTextureRect().origin(), corner);
        runFrames(6);
    }
}

TEST(ChanceTest, DrawsFollowFromTheSeedAlone) {
    // The first outputs of MT19937 for this seed are 3499211612, 581869302 and 3890346734.
    rng::seed(5489);
    // The results agree with remainders: 3499211612 leaves 12 of 100; 581869302 leaves 2, plus the
    // lower bound 1 gives 3 although the bounds are swapped; 3890346734 leaves 4 of 10, and -5 + 4
    // is -1.
    EXPECT_EQ(rng::between(0, 99), 12);
    EXPECT_EQ(rng::between(100, 1), 3);
    EXPECT_EQ(rng::between(-5, 4), -1);

    const auto run = [](std::uint32_t seed) {
        rng::seed(seed);
        std::vector<int> draws{1, 2, 3, 4, 5, 6, 7, 8};
        rng::shuffle(draws);
        // This must not reseed the stream, or the runs with the seeds 1 and 2 would end on the
        // same draw.
        rng::srand(7);
        draws.push_back(rng::rand());
        return draws;
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1).back(), run(2).back());
}

}  // namespace
