/*
 * Pins down the life of nodes and scenes: when objects are freed, when they enter and leave the
 * stage, in which order they are found and drawn, and who hears a touch. Tests act between frames,
 * advance the engine with runFrames and compare the order of entries in the fixture's diary. Much
 * depends on the frame as a unit, since created or removed objects live to its end and a change of
 * scene waits for the next one.
 */
#include <stdexcept>

#include "EngineTest.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Tells when it enters and leaves the stage.
class Witness : public Scene {
public:
    // The diary is borrowed and must outlive the scene, which also writes to it on leaving.
    Witness(std::string name, std::vector<std::string>* diary) : name(std::move(name)), diary(diary) {}

    // Runs after the entry is noted but before Scene::onEnter, so it can add children or throw
    // while the scene is only halfway in.
    std::function<void()> whileEntering;

    void onEnter() override {
        diary->push_back(name + " enters");
        if (whileEntering) whileEntering();
        Scene::onEnter();
    }
    void onTransitionEnd() override { diary->push_back(name + " is shown"); }
    void onExit() override {
        diary->push_back(name + " exits");
        Scene::onExit();
    }

private:
    std::string name;
    std::vector<std::string>* diary;
};

class SceneGraphTest : public EngineTest {
protected:
    // Resets the director while the diary still exists, as the base fixture's members are
    // destroyed only after this body. A Witness leaving later would write through a dangling
    // pointer.
    ~SceneGraphTest() override { Director::getInstance()->reset(); }

    Witness* witness(const std::string& name) { return make<Witness>(name, &diary); }
};

TEST_F(SceneGraphTest, ACreatedObjectLivesToTheEndOfTheFrameUnlessItIsHeld) {
    const WeakRef<Node> loose = Node::create();
    const WeakRef<Node> child = scene->addChild(Node::create());
    RefPtr<Node> held = Node::create();
    const WeakRef<Node> handle = held.get();
    EXPECT_TRUE(loose.get());

    runFrames(1);
    EXPECT_FALSE(loose.get());
    ASSERT_TRUE(child.get() && handle.get());

    // The frame in which it was created is over, so this was the last reference and the node dies
    // at once. A child taken from its parent, in contrast, lasts to the end of the frame.
    held.reset();
    child->removeFromParent();
    EXPECT_FALSE(handle.get());
    EXPECT_TRUE(child.get());
    runFrames(1);
    EXPECT_FALSE(child.get());
}

TEST_F(SceneGraphTest, TapsTimersAndActionsMayRemoveTheirOwnNode) {
    using Arm = std::function<void(Node*, std::function<void()>)>;
    const Arm ways[] = {
        [](Node* node, auto work) { scheduler::once(node, "key", 0, work); },
        [](Node* node, auto work) { scheduler::repeat(node, "key", 0, work); },
        [](Node* node, auto work) {
            node->runAction(act::forever(act::sequence({act::call(work), act::call(work)})));
        },
        [](Node* node, auto work) {
            node->addTouchListener({.onBegan = [work](const Touch&) { return work(), true; }});
        },
    };
    for (const Arm& arm : ways) {
        const WeakRef<Node> menu = scene->addChild(Node::create());
        Node* node = menu->addChild(Node::create(), 0, 7);
        // Ends the hold that creation gives, so that from here on only the tree keeps both nodes
        // alive.
        runFrames(1);
        // Forty characters exceed the usual small-string buffer, so the capture lives on the heap.
        // Were the closure or the node destroyed during its own call, the line that uses captured
        // and the tag would read freed memory.
        arm(node, [this, node, captured = std::string(40, 'x')] {
            node->getParent()->removeFromParent();
            diary.push_back(captured + std::to_string(node->getTag()));
        });
        tap({5, 5});
        runFrames(3);
        // Exactly one entry, also for the repeating timer and for the second call in the sequence,
        // which would otherwise run after the removal.
        EXPECT_THAT(takeDiary(), ElementsAre(std::string(40, 'x') + "7"));
        EXPECT_FALSE(menu.get());
    }
}

// A child added during the parent's entry enters before addChild returns, and the parent's own
// round afterwards must skip it. Hence "late" comes before "added" and "early", and appears once.
// The end of the transition is told to children first, in the order they were added.
TEST_F(SceneGraphTest, EachNodeEntersOnceAndAtOnce) {
    Witness* parent = witness("parent");
    parent->addChild(witness("early"));
    parent->whileEntering = [&] {
        parent->addChild(witness("late"));
        diary.emplace_back("added");
    };
    EXPECT_THAT(diary, IsEmpty());

    scene->addChild(parent);
    EXPECT_THAT(takeDiary(), ElementsAre("parent enters", "late enters", "added", "early enters", "early is shown",
                                         "late is shown", "parent is shown"));
    parent->removeFromParent();
    EXPECT_THAT(takeDiary(), ElementsAre("parent exits", "early exits", "late exits"));
}

TEST_F(SceneGraphTest, AnExceptionOfOnEnterReachesTheCaller) {
    Witness* node = witness("node");
    node->whileEntering = [] { throw std::runtime_error("no floor"); };
    EXPECT_THROW(scene->addChild(node), std::runtime_error);
    // Scene::onEnter never ran for this node, yet its removal has to work.
    node->removeFromParent();
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(SceneGraphTest, RemovalCancelsWhatDescendantsHaveDueInTheSameFrame) {
    // Held by the test because parent is out of the tree for two frames before it is added again.
    const RefPtr<Node> parent = scene->addChild(Node::create());
    Node* child = parent->addChild(Node::create());
    scene->runAction(act::call([&] { parent->removeFromParent(); }));
    child->runAction(act::call(note("action")));
    scheduler::once(child, "key", 0, note("timer"));
    runFrames(2);
    // Coming back must not revive the cancelled action or timer.
    scene->addChild(parent.get());
    runFrames(2);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(SceneGraphTest, TagsRepeatAndLookupGivesTheFirst) {
    Node* first = scene->addChild(Node::create(), 0, 5);
    Node* second = scene->addChild(Node::create(), 0, 5);
    EXPECT_EQ(scene->getChildByTag(5), first);
    // The typed lookup gives null when the tag fits but the type does not.
    EXPECT_EQ(scene->getChildByTag<Sprite>(5), nullptr);
    scene->removeChildByTag(5);
    EXPECT_EQ(scene->getChildByTag(5), second);

    // The first in draw order, whatever the order of addition, and as tags and z-orders change.
    Node* behind = scene->addChild(Node::create(), -1, 5);
    Node* front = scene->addChild(Node::create(), 3, 6);
    EXPECT_EQ(scene->getChildByTag(5), behind);
    // Draw order is now second (0), behind (1), front (3). The tag index has to follow each change
    // of z-order or tag, as the next lines check.
    behind->setZOrder(1);
    EXPECT_EQ(scene->getChildByTag(5), second);
    second->setTag(6);
    EXPECT_EQ(scene->getChildByTag(5), behind);
    EXPECT_THAT(scene->getChildrenByTag(6), ElementsAre(second, front));
    front->setTag(5);
    second->removeFromParent();
    EXPECT_THAT(scene->getChildrenByTag(5), ElementsAre(behind, front));
    EXPECT_EQ(scene->getChildByTag(6), nullptr);
}

TEST_F(SceneGraphTest, AnchorsCountExceptOnLayers) {
    Layer* layer = scene->addChild(Layer::create());
    layer->setPosition(10, 20);
    // The layer's box starts right at its position; an anchor in its middle would have moved it by
    // half its size.
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 1136, 640));

    Node* node = layer->addChild(Node::create());
    EXPECT_EQ(node->getContentSize(), Size());
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setScale(2);
    node->setRotation(90);
    // The point lies 20 right of the anchor (20, 10). Scale makes that 40, and the clockwise
    // quarter turn points it down: (100, 60) in the layer, then (110, 80) with the layer's own
    // offset.
    EXPECT_THAT(node->toWorld({40, 10}), IsAt(110, 80));
    EXPECT_THAT(node->toNode({110, 80}), IsAt(40, 10));
}

TEST_F(SceneGraphTest, EveryMoveEndsInTheOneSetPosition) {
    struct Tracked : Node {
        using Node::setPosition;
        void setPosition(float x, float y) override {
            places.emplace_back(x, y);
            Node::setPosition(x, y);
        }
        std::vector<Vec2> places;
    };
    auto* node = make<Tracked>();
    // Without a parent there is nothing to centre in, so this call leaves no entry in places.
    node->placeCenter();
    scene->addChild(node);
    node->placeCenter(1, 2);
    node->placeTop(1, -2, 1);
    node->placeBottom(1, 2, 0);
    node->setPositionX(7);
    node->runAction(act::moveBy(0, {1, 1}));
    runFrames(1);
    // In a scene of 1136 x 640 the centre gives 568 + 1 and 320 + 2, and the top right gives 1136
    // + 1 and 640 - 2. The action without duration moves the node in a single step.
    EXPECT_THAT(node->places, ElementsAre(Vec2(569, 322), Vec2(1137, 638), Vec2(1, 2), Vec2(7, 2), Vec2(8, 3)));
}

TEST_F(SceneGraphTest, APlainReplaceReportsItsEndAndTheLastOfAFrameHolds) {
    // Overtaken within the same frame, so this scene neither enters nor is shown.
    Director::getInstance()->replaceScene(witness("passed over"));
    Director::getInstance()->replaceScene(witness("next"));
    runFrames(1);
    EXPECT_THAT(diary, ElementsAre("next enters", "next is shown"));
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(SceneGraphTest, ACrossFadeEntersAtItsStartBlendsAndTakesNoTouches) {
    scene->addChild(ColorLayer::create(kRed));
    Witness* next = witness("next");
    next->addChild(ColorLayer::create(kBlue));
    for (Node* node : std::initializer_list<Node*>{scene, next}) {
        node->addTouchListener({.onBegan = [this](const Touch&) { return note("touch")(), true; }});
    }
    Director::getInstance()->replaceScene(next, 1);
    // A quarter of the one-second fade at 60 frames per second: red is at 255 x 3/4 = 191 and blue
    // at 255 / 4 = 64.
    runFrames(15);
    tap({5, 5});
    EXPECT_THAT(takeDiary(), ElementsAre("next enters"));
    EXPECT_THAT(pixelAt({5, 5}), LooksLike(Color3(191, 0, 64)));

    // After 15 + 44 frames both scenes still run; the sixtieth ends the fade.
    runFrames(44);
    EXPECT_TRUE(scene->isRunning());
    runFrames(1);
    EXPECT_FALSE(scene->isRunning());
    tap({5, 5});
    EXPECT_THAT(takeDiary(), ElementsAre("next is shown", "touch"));
}

// Two fingers are down when the change is asked for. From then on the old scene hears neither
// their end nor a new touch, and no cancellation is reported either, so the diary holds just the
// two beginnings.
TEST_F(SceneGraphTest, ASceneThatIsToBeReplacedTakesNoTouchFromTheAsk) {
    scene->addTouchListener({.onBegan = [this](const Touch&) { return note("touch")(), true; },
                             .onEnded = [this](const Touch&) { note("end")(); },
                             .onCancelled = [this](const Touch&) { note("cancel")(); }});
    touches::begin({5, 5});
    touches::begin({9, 9}, 1);
    // Asked for between frames, as a tap's own handler may do: the change begins with the next frame.
    Director::getInstance()->replaceScene(witness("next"));
    touches::end({5, 5});
    touches::begin({9, 9}, 1);
    touches::begin({5, 5});
    touches::end({5, 5});
    EXPECT_THAT(takeDiary(), ElementsAre("touch", "touch"));

    runFrames(1);
    EXPECT_THAT(takeDiary(), ElementsAre("next enters", "next is shown"));
}

class TouchTest : public EngineTest {
protected:
    // The value of claims is what onBegan returns. It is noted before the answer, so listeners
    // that decline still show up in the diary. All captures are copies, as the closures outlive
    // this call.
    Node* listen(Node* parent, int z, const std::string& name, bool claims, bool swallows) {
        Node* node = parent->addChild(Node::create(), z);
        node->addTouchListener({.swallow = swallows,
                                .onBegan = [=, this](const Touch&) { return note(name)(), claims; },
                                .onEnded = [=, this](const Touch&) { note(name + " ends")(); },
                                .onCancelled = [=, this](const Touch&) { note(name + " is cancelled")(); }});
        return node;
    }
};

// Drawn order is behind, parent, child, later, top: a negative z puts a child below its parent,
// and 99 counts among siblings only, so "later" stays above "child". The child asks to swallow but
// does not claim, so the touch goes on to those below.
TEST_F(TouchTest, ListenersAreAskedInReverseDrawOrderAndOnlyClaimantsHearTheEnd) {
    listen(scene, 5, "top", true, false);
    Node* parent = listen(scene, 1, "parent", true, false);
    listen(parent, -1, "behind", false, false);
    listen(parent, 99, "child", false, true);
    listen(scene, 1, "later", false, false);
    tap({5, 5});
    EXPECT_THAT(diary, ElementsAre("top", "later", "child", "parent", "behind", "top ends", "parent ends"));
}

// The multi-touch listener sits highest, yet it is asked after the single ones and gets only what
// they have not swallowed.
TEST_F(TouchTest, ASwallowedTouchReachesNeitherLowerNorAllAtOnceListeners) {
    scene->addChild(Node::create(), 9)->addMultiTouchListener({.onBegan = [&](const auto&) { note("all")(); }});
    listen(scene, 0, "low", false, false);
    Node* cover = listen(scene, 1, "cover", true, true);
    tap({5, 5});
    EXPECT_THAT(takeDiary(), ElementsAre("cover", "cover ends"));
    cover->removeFromParent();
    tap({5, 5});
    EXPECT_THAT(takeDiary(), ElementsAre("low", "all"));
}

TEST_F(TouchTest, ANodeRemovedInMidTouchHearsNoMore) {
    listen(scene, 0, "stays", true, false);
    Node* leaving = listen(scene, 1, "leaves", true, false);
    touches::begin({5, 5});
    leaving->removeFromParent();
    // Lets the removed node be freed, so that cancelling must do without it. The end that follows
    // finds no touch left and adds nothing.
    runFrames(1);
    touches::cancelAll();
    touches::end({5, 5});
    EXPECT_THAT(diary, ElementsAre("leaves", "stays", "stays is cancelled"));
}

}  // namespace
