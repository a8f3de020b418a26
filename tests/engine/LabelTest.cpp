#include "EngineTest.h"
#include "engine/gfx/GlRenderer.h"

using namespace eng;

namespace {

class LabelTest : public EngineTest {
protected:
    /// The box around everything on screen that is not black.
    static Rect inkBox() {
        const Image image = Director::getInstance()->capture();
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int index = 0; const Color4 pixel : image.pixels) {
            const auto [y, x] = std::div(index++, image.width);
            if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
        return {left, image.height - bottom, right - left, bottom - top};
    }
};

TEST_F(LabelTest, TheSizeIsRightAsSoonAsTheTextIsSet) {
    Label* label = Label::createWithTtf("", kFont, 20);
    const std::pair<std::string, Size> cases[] = {
        {"妖精", {40, 22}},         {"妖精ab", {60, 22}}, {"妖\r\n\n精靈村", {60, 66}},
        {"妖精\xe6\x9d", {40, 22}}, {"\xff妖精", {0, 0}}, {"", {0, 0}},
    };
    for (const auto& [text, size] : cases) {
        label->setText(text);
        EXPECT_EQ(label->getContentSize(), size) << text;
    }
    label->setText("一\n二");
    label->setLineHeight(32);
    label->setDimensions(300);
    EXPECT_EQ(label->getContentSize(), Size(300, 64));
}

TEST_F(LabelTest, LinesWrapWhereAReaderExpects) {
    const std::tuple<std::string, int, float> cases[] = {
        {"一二三四", 1, 80},     {"一二三四五", 2, 80}, {"一二三四。", 2, 60}, {"一二三「四」", 2, 60},
        {"hello  world", 2, 50}, {"一二10000", 2, 50},  {"abcdefghij", 2, 80}, {"。。。。。", 2, 80},
    };
    for (const auto& [text, lines, width] : cases) {
        Label* label = Label::createWithTtf(text, kFont, 20);
        label->setMaxLineWidth(80);
        EXPECT_EQ(label->getLineCount(), lines) << text;
        EXPECT_EQ(label->getContentSize().width, width) << text;
    }
    Label* narrow = Label::createWithTtf("一二三", kFont, 20);
    narrow->setMaxLineWidth(1);
    EXPECT_EQ(narrow->getLineCount(), 3);
}

TEST_F(LabelTest, TextIsAlignedWithinItsDimensions) {
    Label* label = scene->addChild(Label::createWithTtf("國", kFont, 32));
    label->setAnchorPoint({0, 0});
    label->setLineHeight(32);
    label->setDimensions(200, 100);
    const std::tuple<TextAlign, TextVerticalAlign, Vec2> cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, {16, 84}},
        {TextAlign::Center, TextVerticalAlign::Center, {100, 50}},
        {TextAlign::Right, TextVerticalAlign::Bottom, {184, 16}},
    };
    for (const auto& [align, vertical, middle] : cases) {
        label->setAlignment(align);
        label->setVerticalAlignment(vertical);
        EXPECT_LT((inkBox().center() - middle).length(), 2.5f);
    }
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersAndKeepsItsColour) {
    Label* label = scene->addChild(Label::createWithTtf("確定", kFont, 32));
    label->placeCenter(0.3f, 0.4f);
    label->setColor(kGreen);
    const Rect plain = inkBox();
    const int letterPixels = countPixels(kGreen);
    EXPECT_GT(letterPixels, 400);
    EXPECT_EQ(letterPixels + countPixels(kBlack), 1136 * 640) << "blurred";

    label->setOutline(kRed, 3);
    Director::getInstance()->purgeCaches();
    EXPECT_EQ(inkBox(), Rect(plain.x - 3, plain.y - 3, plain.width + 6, plain.height + 6));
    EXPECT_EQ(countPixels(kGreen), letterPixels);
    EXPECT_GT(countPixels(kRed), letterPixels);
    EXPECT_EQ(Director::getInstance()->getRenderer().getStatistics().drawCalls, 1);
}

TEST_F(LabelTest, ABitmapFontPlacesItsGlyphs) {
    writeFile("fonts/digits.png", quarters().encodePng());
    writeFile("fonts/digits.fnt", R"({"image": "digits.png", "lineHeight": 30,
        "glyphs": {"1": [0, 0, 10, 10, 0, 0, 12], "元": [10, 0, 10, 10, 3, 20, 14]}})");
    Label* label = scene->addChild(Label::createWithBitmapFont("1?元", "fonts/digits.fnt"));
    label->setAnchorPoint({0, 0});
    EXPECT_EQ(label->getContentSize(), Size(26, 30));
    EXPECT_EQ(inkBox(), Rect(0, 0, 25, 30));
    EXPECT_EQ(pixelAt({5, 25}), kRed);
    EXPECT_EQ(pixelAt({20, 5}), kGreen);
}

}  // namespace
