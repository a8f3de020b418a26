/*
 * Drives a vertical ScrollView with simulated fingers and checks where its content comes to rest.
 * The fixture is also the view's delegate and keeps the last offset it was told. Time has to be
 * run on after a drag, since gliding, bouncing and animated offsets take several frames.
 */
#include "EngineTest.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {

/// A window of 200 x 200 at (100, 100), showing the top of content 1000 high.
class ScrollViewTest : public EngineTest, public ScrollViewDelegate {
protected:
    // Window height minus content height, 200 - 1000. The other end, with the bottom in sight, is
    // at 0.
    static constexpr float kTop = -800;

    ScrollViewTest() {
        view->setPosition(100, 100);
        view->setDirection(ScrollView::Direction::Vertical);
        view->setScrollSize({400, 1000});
        view->setContentOffset({0, kTop});
        // Set last, so that reported stays untouched by the set-up.
        view->setDelegate(this);
    }

    void scrollViewDidScroll(ScrollView* scrolled) override { reported = scrolled->getContentOffset(); }

    ScrollView* view = scene->addChild(ScrollView::create({200, 200}));
    Vec2 reported;
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerOnItsAxisThenGlidesToRest) {
    // The 50 sideways must have no effect, although the content is wider than the window.
    drag({250, 150}, {200, 250});
    EXPECT_THAT(view->getContentOffset(), IsAt(0, kTop + 100));
    runSeconds(3);
    const Vec2 rest = view->getContentOffset();
    EXPECT_GT(rest.y, kTop + 150);
    EXPECT_EQ(reported, rest);
    runSeconds(1);
    EXPECT_EQ(view->getContentOffset(), rest);
}

TEST_F(ScrollViewTest, AFingerThatStopsBeforeItLiftsLeavesTheContentThere) {
    touches::begin({150, 150});
    touches::move({150, 250});
    // The pause uses up the finger's speed, so nothing is left for a glide.
    runSeconds(0.3f);
    touches::end({150, 250});
    runSeconds(1);
    EXPECT_THAT(view->getContentOffset(), IsAt(0, kTop + 100));
}

TEST_F(ScrollViewTest, ItBouncesAtTheEndsUnlessToldNotTo) {
    drag({150, 250}, {150, 150});
    // Past the end right after the drag; the second that follows brings it back exactly.
    EXPECT_LT(view->getContentOffset().y, kTop);
    runSeconds(1);
    EXPECT_EQ(view->getContentOffset().y, kTop);

    view->setBounce(false);
    drag({150, 250}, {150, 150});
    EXPECT_EQ(view->getContentOffset().y, kTop);
}

TEST_F(ScrollViewTest, ContentThatShrinksSettlesAtTheTop) {
    view->setScrollSize({200, 50});
    runSeconds(1);
    // Content of 50 in a window of 200 hangs from the top at 200 - 50 = 150.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 150));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetTakesItsTime) {
    // The target lies beyond the range and is held to the end at 0.
    view->setContentOffset({0, 500}, true);
    runFrames(2);
    EXPECT_THAT(reported.y, testing::AllOf(testing::Gt(kTop), testing::Lt(0)));
    runSeconds(1);
    EXPECT_EQ(reported.y, 0);
}

// In turn: a start left of the window, a move of 4 that is too short, a hidden ancestor, and a
// view disabled in mid-touch and then touched again.
TEST_F(ScrollViewTest, OnlyADragInsideAShownEnabledViewScrolls) {
    drag({50, 150}, {150, 250});
    drag({150, 150}, {150, 154});
    scene->setVisible(false);
    drag({150, 150}, {150, 250});
    scene->setVisible(true);
    touches::begin({150, 150});
    view->setTouchEnabled(false);
    touches::move({150, 250});
    drag({150, 150}, {150, 250});
    runSeconds(1);
    EXPECT_EQ(view->getContentOffset().y, kTop);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheWindow) {
    view->getContainer()->addChild(block(kRed, {0, 0, 400, 1000}));
    // Drawn after the view and outside its window, so it shows in full only if the clipping ended
    // with the view.
    scene->addChild(block(kGreen, {500, 500, 10, 10}));
    EXPECT_EQ(countPixels(kRed), 200 * 200);
    EXPECT_EQ(countPixels(kGreen), 100);
}

}  // namespace
