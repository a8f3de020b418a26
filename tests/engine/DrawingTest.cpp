/*
 * Draws small scenes in pure colours and compares single pixels or pixel counts with what the
 * geometry predicts. A test adds nodes to the fixture's scene, changes a property and reads the
 * screen again, mostly with no frame run in between. A wrong order, clip or blend then shows up as
 * another colour or another count.
 */
#include "EngineTest.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/WaveGrid.h"

using namespace eng;

namespace {

class DrawingTest : public EngineTest {
protected:
    /// `quarters`, over the square from (0, 0) to (20, 20).
    static Sprite* picture() {
        Sprite* sprite = Sprite::createWithTexture(Texture::create(quarters()));
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    static Renderer::Statistics drawFrame() {
        Director::getInstance()->draw();
        return Director::getInstance()->getRenderer().getStatistics();
    }
};

TEST_F(DrawingTest, ChildrenDrawByZThenByAdditionAndNegativeZLiesBehindTheParent) {
    Node* parent = scene->addChild(block(kWhite, {0, 0, 40, 10}));
    parent->addChild(block(kRed, {0, 0, 10, 10}), 2);
    Node* green = parent->addChild(block(kGreen, {0, 0, 30, 10}), 1);
    parent->addChild(block(kBlue, {0, 0, 20, 10}), 1);
    parent->addChild(block(kRed, {0, 0, 50, 10}), -1);
    // The bars share their left edge and end at 10 to 50, so a sample shows the topmost bar that
    // reaches it. At x = 25 blue, which beats green by being added later, has ended and green
    // shows; at 35 white hides the red bar of z -1, which sticks out at 45.
    const Color3 expected[] = {kRed, kBlue, kGreen, kWhite, kRed};
    for (int step = 0; step < 5; ++step) EXPECT_EQ(pixelAt({step * 10 + 5, 5}), expected[step]);

    green->setGlobalZOrder(1);
    EXPECT_EQ(pixelAt({5, 5}), kGreen);
}

TEST_F(DrawingTest, ColourAndOpacityCascadeSeparately) {
    Node* parent = scene->addChild(Node::create());
    parent->addChild(block(kWhite, {0, 0, 10, 10}));
    parent->setColor(kRed);
    parent->setOpacity(128);
    const std::tuple<bool, bool, Color3> cases[] = {
        {false, false, kWhite}, {true, false, kRed}, {false, true, {128, 128, 128}}, {true, true, {128, 0, 0}}};
    for (const auto& [color, opacity, expected] : cases) {
        parent->setCascadeColor(color);
        parent->setCascadeOpacity(opacity);
        EXPECT_THAT(pixelAt({5, 5}), LooksLike(expected));
    }
}

TEST_F(DrawingTest, SpritesStandUprightFlipAndAdd) {
    scene->addChild(block(kBlue, {0, 0, 20, 20}));
    Sprite* sprite = scene->addChild(picture());
    EXPECT_EQ(pixelAt({5, 15}), kRed);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt({5, 15}), kGreen);
    sprite->setFlippedY(true);
    sprite->setBlendMode(BlendMode::Additive);
    // Flipped both ways, the lower left shows the picture's upper right, green. Added to the blue
    // beneath, that makes (0, 255, 255).
    EXPECT_EQ(pixelAt({5, 5}), Color3(0, 255, 255));
}

TEST_F(DrawingTest, SpritesOfOneSheetAreOneDrawCallAndThoseOffScreenAreNotSent) {
    writeSheet();
    frames::addSheet("sheet.plist");
    for (int index = 0; index < 1000; ++index) {
        Sprite* sprite = scene->addChild(Sprite::createWithFrameName(index % 3 == 0 ? "red" : "blue"));
        // The frames are 10 high and centred on their position, so at y = -6 they end at -1, just
        // below the screen. Those 400 sprites must not reach the renderer.
        sprite->setPosition(static_cast<float>(index), index < 600 ? 100 : -6);
    }
    const Renderer::Statistics frame = drawFrame();
    EXPECT_EQ(frame.drawCalls, 1);
    EXPECT_EQ(frame.quads, 600);
}

TEST_F(DrawingTest, StencilsClipInvertAndNest) {
    ClippingNode* outer = scene->addChild(ClippingNode::create(block(kWhite, {0, 0, 20, 10})));
    ClippingNode* inner = outer->addChild(ClippingNode::create(block(kWhite, {15, 0, 50, 50})));
    inner->addChild(ColorLayer::create(kRed));
    scene->addChild(block(kGreen, {100, 100, 10, 10}));
    // The stencils overlap from x 15 to 20 and y 0 to 10, which is 50 pixels; inverting the inner
    // one leaves the other 15 x 10 of the outer. Green, drawn afterwards, shows that clipping ends
    // with its node.
    EXPECT_EQ(countPixels(kRed), 50);
    inner->setInverted(true);
    EXPECT_EQ(countPixels(kRed), 150);
    EXPECT_EQ(countPixels(kGreen), 100);
    EXPECT_EQ(countPixels(kWhite), 0);
}

TEST_F(DrawingTest, AnAlphaThresholdLeavesOutTheClearPartOfAStencil) {
    ClippingNode* clip = scene->addChild(ClippingNode::create(picture()));
    clip->addChild(ColorLayer::create(kWhite));
    EXPECT_EQ(countPixels(kWhite), 400);
    // Without a threshold the stencil's whole 20 x 20 quad counts, clear pixels included; 0.5
    // drops the clear quarter of 100.
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(countPixels(kWhite), 300);
}

TEST_F(DrawingTest, ANineSliceKeepsItsCorners) {
    writeFile("quarters.png", quarters().encodePng());
    // Smooth filtering would blend the quarters where they meet, and countPixels takes exact
    // colours alone.
    textures::load("quarters.png")->setNearestFilter();
    NineSlice* panel = scene->addChild(NineSlice::create("quarters.png", {}, {10, 10, 5, 5}));
    panel->setContentSize({200, 100});
    panel->placeCenter();
    EXPECT_EQ(countPixels(kRed), 10 * 10);
    EXPECT_EQ(countPixels(kGreen), 190 * 10);
    EXPECT_EQ(countPixels(kBlue), 10 * 90);
}

TEST_F(DrawingTest, AProgressBarShowsItsShareWithinBounds) {
    ProgressBar* bar = scene->addChild(ProgressBar::create(picture()));
    bar->placeCenter();
    bar->runAction(act::progressTo(0.1f, 75));
    runSeconds(0.1f);
    // 75 percent of 20 columns is 15: ten with red in their upper half and five with green.
    EXPECT_EQ(countPixels(kRed), 100);
    EXPECT_EQ(countPixels(kGreen), 50);
    // The first pair gives the list its type. NaN fails ordered comparisons, so it could slip
    // through a plain clamp; it has to end as 0.
    for (const auto& [given, kept] : {std::pair(150.0f, 100.0f), {-5, 0}, {std::nanf(""), 0}}) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->getPercentage(), kept);
    }
}

TEST_F(DrawingTest, ARenderTextureKeepsWhatWasPaintedUntilItIsCleared) {
    RenderTexture* canvas = scene->addChild(RenderTexture::create(100, 100));
    canvas->setPosition(250, 250);
    canvas->paint(picture());
    runFrames(1);
    EXPECT_EQ(pixelAt({205, 215}), kRed);
    // The canvas ends at 100, so 10 x 10 of this block is left. The blue pixel read below shows
    // that a second paint keeps the first.
    canvas->paint(block(kWhite, {90, 90, 50, 50}));
    EXPECT_EQ(countPixels(kWhite), 100);
    EXPECT_EQ(pixelAt({205, 205}), kBlue);
    canvas->clear(kGreen);
    EXPECT_EQ(countPixels(kGreen), 100 * 100);
}

TEST_F(DrawingTest, AWaveGridBendsItsChildrenByItsAmplitude) {
    WaveGrid* grid = scene->addChild(WaveGrid::create());
    grid->addChild(block(kRed, {100, 100, 200, 100}));
    const Image flat = Director::getInstance()->capture();
    // With 0 as its last value the ripple must leave the picture identical, pixel for pixel,
    // although the children now pass through the grid.
    grid->setRipple({16, 12, 1, 0});
    EXPECT_TRUE(Director::getInstance()->capture().pixels == flat.pixels);

    grid->runAction(act::waves(1, 16, 12, 2, 30));
    runFrames(10);
    EXPECT_FALSE(Director::getInstance()->capture().pixels == flat.pixels);
    EXPECT_EQ(pixelAt({200, 150}), kRed);
}

}  // namespace
