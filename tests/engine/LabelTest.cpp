/*
 * Checks text from line breaking to pixels: the sizes a label reports, where its lines wrap, how
 * the glyph cache fills and empties, and how outlines and bitmap fonts are drawn. Most tests set
 * up a label, capture the screen and compare the ink on it with the label's own figures or with a
 * picture worked out the slow way. Line breaking is also tested without a font, with characters
 * one unit wide. Captured rows run from the top down while rectangles count from the bottom up, so
 * the helpers convert between the two.
 */
#include "EngineTest.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/LineBreak.h"

using namespace eng;

namespace {

class LabelTest : public EngineTest {
protected:
    /// The box around everything on screen that is not black.
    static Rect inkBox() {
        const Image image = Director::getInstance()->capture();
        // The edges start crossed over, so that the first inked pixel sets them. With no ink they
        // stay so and the box gets a negative size; callers need something drawn.
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int index = 0; const Color4 pixel : image.pixels) {
            const auto [y, x] = std::div(index++, image.width);
            if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) continue;
            left = std::min(left, x);
            // Right and bottom lie one past the last inked pixel, so that the differences below
            // are widths.
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
        // Turns rows from the top into a height from the bottom: ink in rows 600 to 609 of 640
        // gives bottom 610, y 30 and height 10.
        return {left, image.height - bottom, right - left, bottom - top};
    }

    /// The picture of a glyph as it is drawn: white, with the alpha that it shows on black.
    Image glyphPicture(const Glyph& glyph) const {
        // Needs a scene that is black where the glyph goes, the lower left corner. The sprite is
        // taken away again after the capture, so that later captures do not hold it.
        Sprite* picture = scene->addChild(Sprite::createWithTexture(glyph.texture));
        picture->setTextureRect(glyph.source);
        picture->setAnchorPoint({0, 0});
        const Image screen = Director::getInstance()->capture();
        picture->removeFromParent();
        Image cut =
            Image::filled(static_cast<int>(glyph.source.width), static_cast<int>(glyph.source.height), {kWhite, 0});
        for (int y = 0; y < cut.height; ++y) {
            // White drawn over black leaves the alpha in each colour channel, so red serves as
            // well as another. The glyph fills the lowest rows of the screen, hence the offset.
            for (int x = 0; x < cut.width; ++x) cut.at(x, y).a = screen.at(x, screen.height - cut.height + y).r;
        }
        return cut;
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
    // The width is the one that was set; with no height given, it comes from two lines of 32.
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
        // The width is that of the widest line. "一二三四。" needs 100, and as the full stop may not
        // start a line, "四" goes down with it, which leaves 60 and 40. The spaces after "hello" do
        // not count, so it stays at 50.
        EXPECT_EQ(label->getContentSize().width, width) << text;
    }
    Label* narrow = Label::createWithTtf("一二三", kFont, 20);
    narrow->setMaxLineWidth(1);
    // Even a limit below one character puts one on each line, so that wrapping comes to an end.
    EXPECT_EQ(narrow->getLineCount(), 3);
}

/// The lines of a paragraph whose characters are each one unit wide, between bars.
std::string wrapped(std::u32string_view paragraph, float limit) {
    std::string lines;
    while (!paragraph.empty()) {
        const std::size_t length = firstLineLength(
            paragraph, [](char32_t) { return 1.0f; }, limit);
        // A length of 0 would loop without end and one past the paragraph would run out of it, so
        // either is reported in the result instead.
        if (length == 0 || length > paragraph.size()) return lines + " stuck";
        lines += (lines.empty() ? "" : "|") + utf8::encode(paragraph.substr(0, length));
        paragraph.remove_prefix(length);
    }
    return lines;
}

TEST(LineBreakTest, NoLineStartsWithClosingOrEndsWithOpeningPunctuation) {
    for (const char32_t mark : std::u32string_view(
             U"」』）】》〉〕〗〙〛〞〟，。、．：；！？％］｝｣､｡﹐﹑﹒﹔﹕﹖﹗﹚﹜﹞”’…‥～·‧・)]}!?,.;:%")) {
        const std::string closing = utf8::encode(std::u32string(1, mark));
        // Three characters fill the line and the mark would start the next, so the third goes down
        // with it.
        EXPECT_EQ(wrapped(U"一二三" + std::u32string(1, mark), 3), "一二|三" + closing) << closing;
    }
    for (const char32_t mark : std::u32string_view(U"「『（【《〈〔〖〘〚〝［｛｢﹙﹛﹝“‘([{")) {
        const std::string opening = utf8::encode(std::u32string(1, mark));
        // The opening mark would fit as the third character, but it would end the line, so it
        // moves down to what it opens.
        EXPECT_EQ(wrapped(U"一二" + std::u32string(1, mark) + U"三", 3), "一二|" + opening + "三") << opening;
    }
}

TEST(LineBreakTest, ChineseTextBreaksBetweenCharactersAndWordsThatDoNotFitAreCut) {
    // In "一二……" at 3 the first half of the ellipsis would fit, but the second would then start a
    // line, so "二" goes down with both. In "ab  cd" at 2 the spaces stay on the first line beyond
    // its limit. "abc!!!" at 4 breaks before "c", since a later break would leave a mark in front.
    // At a limit of 1 no choice is left, and marks stand alone.
    const std::tuple<std::u32string_view, float, std::string> cases[] = {
        {U"按下「挑戰！」就能出發。", 3, "按下|「挑|戰！」|就能出|發。"},
        {U"按下「挑戰！」就能出發。", 6, "按下「挑|戰！」就能出|發。"},
        {U"去(北方)吧。", 3, "去(北|方)|吧。"},
        {U"一二……", 3, "一|二……"},
        {U"一二——三", 3, "一二|——三"},
        {U"正在挑戰!!", 4, "正在挑|戰!!"},
        {U"ab  cd", 2, "ab  |cd"},
        // A word wider than the line keeps its marks where it can, and is cut where the line is full where it cannot.
        {U"abcdefgh", 3, "abc|def|gh"},
        {U"abc!!!", 4, "ab|c!!!"},
        {U"(abcdef)", 4, "(abc|def)"},
        {U"「挑戰！」", 2, "「挑|戰！|」"},
        {U"「挑戰！」", 1, "「|挑|戰|！|」"},
        {U"!!!!!", 2, "!!|!!|!"},
        {U"一二三", 0.5f, "一|二|三"},
    };
    for (const auto& [paragraph, limit, lines] : cases) {
        EXPECT_EQ(wrapped(paragraph, limit), lines) << utf8::encode(paragraph) << " in " << limit;
    }
}

TEST_F(LabelTest, TextIsAlignedWithinItsDimensions) {
    Label* label = scene->addChild(Label::createWithTtf("國", kFont, 32));
    label->setAnchorPoint({0, 0});
    label->setLineHeight(32);
    label->setDimensions(200, 100);
    // The character fills a square of 32 and the label's corner is the screen's, so its middle is
    // 16 from the edges it is aligned to: 100 - 16 = 84 at the top, 200 - 16 = 184 at the right.
    const std::tuple<TextAlign, TextVerticalAlign, Vec2> cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, {16, 84}},
        {TextAlign::Center, TextVerticalAlign::Center, {100, 50}},
        {TextAlign::Right, TextVerticalAlign::Bottom, {184, 16}},
    };
    for (const auto& [align, vertical, middle] : cases) {
        label->setAlignment(align);
        label->setVerticalAlignment(vertical);
        const Rect drawn = inkBox();
        // The strokes do not fill their square evenly, so the ink's middle may be a little off.
        EXPECT_LT((drawn.center() - middle).length(), 2.5f);
        // The box that the label tells is the one that its letters cover.
        const Rect told = label->getTextArea();
        EXPECT_LT((told.center() - drawn.center()).length(), 1.5f);
        EXPECT_NEAR(told.width, drawn.width, 2);
        EXPECT_NEAR(told.height, drawn.height, 2);
    }
    label->setText("");
    // Without letters the area is empty, although the dimensions are still set.
    EXPECT_EQ(label->getTextArea().size(), Size());
}

TEST_F(LabelTest, ALetterLargerThanTheCacheKeepsIsDrawnAtItsSize) {
    // Half of this is three quarters of the largest size that the cache keeps, so one letter below
    // is under that size and the other above it.
    constexpr float kLarge = Font::kLargestPixelSize * 1.5f;
    const auto drawnBox = [&](float size) {
        Label* label = scene->addChild(Label::createWithTtf("國", kFont, size));
        label->setAnchorPoint({0, 0});
        const Rect drawn = inkBox();
        // What the label tells is what it draws.
        const Rect told = label->getTextArea();
        EXPECT_NEAR(told.width, drawn.width, 2) << size;
        EXPECT_NEAR(told.height, drawn.height, 2) << size;
        label->removeFromParent();
        return drawn;
    };
    const Rect half = drawnBox(kLarge / 2);
    const Rect large = drawnBox(kLarge);
    // Each box is rounded to whole pixels, so double the smaller one can miss the larger by a few.
    EXPECT_NEAR(large.width, 2 * half.width, 3);
    EXPECT_NEAR(large.height, 2 * half.height, 3);
    const RefPtr<Font> font = Font::loadTtf(kFont, kLarge);
    // The picture stays within the cache's largest size, so the label has to enlarge it when it
    // draws.
    EXPECT_LE(font->getGlyph(U'國', 1, 0).source.height, Font::kLargestPixelSize);
}

TEST_F(LabelTest, WhatTheCacheIsCountedToHoldIsWhatItKeepsAtTheScreensDensity) {
    const struct {
        float size;
        int outline;
        float density;
    } cases[] = {{20, 0, 1}, {20, 2, 3}, {25, 3, 1.7f}, {100, 4, 3}, {300, 40, 1}, {256, 32, 2}};
    for (const auto& [size, outline, density] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", size, outline, density));
        const RefPtr<Font> font = Font::loadTtf(kFont, size);
        // The picture has a clear pixel round what is drawn of it.
        const Rect source = font->getGlyph(U'國', density, outline).source;
        const double kept = (source.width + 2) * (source.height + 2);
        const double counted = Font::cachePixelsOf(size, outline, density);
        // The count may not fall short of what is kept, nor reach twice as much, or it would be of
        // little use as an estimate.
        EXPECT_LE(kept, counted);
        EXPECT_GT(kept, counted / 2);
        GlyphDemand demand(density);
        // The same character three times and a space come to one picture: repeats are counted once
        // and the space takes no room.
        demand.add("國國 國", size, outline);
        EXPECT_EQ(demand.getPixels(), counted);
    }
}

TEST_F(LabelTest, WhatTheCacheIsCountedToHoldIsLaidOutAsTheCacheLaysItOut) {
    // Each picture is a square four pixels wider than its size; a page is 1,024 pixels square.
    char32_t next = U'一';
    // The counter runs on across the cases, so no character repeats within one, which would be
    // counted once and spoil the sums.
    const auto distinct = [&next](int count) {
        std::u32string characters;
        for (int made = 0; made < count; ++made) characters += next++;
        return utf8::encode(characters);
    };
    // Pictures of 71 and 190 times 5 pixels come to 1,021 and share a row; with 191 it would be
    // 1,026, so the last starts a second row and the first counts at its full 1,024. At size 256
    // three pictures of 260 fit in a row. Nine make three rows, 780 high; a fourth row would end
    // at 1,040, so the tenth picture opens a new page and the first counts whole.
    const struct {
        std::vector<std::pair<float, int>> labels;  ///< Size and characters, in order.
        double pixels;
    } cases[] = {
        {{{20, 1}}, 24 * 24},
        // A row is as tall as its tallest picture, and the next starts below the whole of it.
        {{{67, 1}, {1, 190}}, 1021 * 71},
        {{{67, 1}, {1, 191}}, 1024 * 71 + 5 * 5},
        // What a page cannot hold below its last row is left empty.
        {{{256, 9}}, 780 * 260 + 1024 * 520},
        {{{256, 10}}, 1024 * 1024 + 260 * 260},
    };
    for (const auto& [labels, pixels] : cases) {
        GlyphDemand demand(1);
        for (const auto& [size, count] : labels) demand.add(distinct(count), size);
        EXPECT_EQ(demand.getPixels(), pixels) << labels.size() << " " << labels.back().second;
    }
}

TEST_F(LabelTest, MarksThatStandOnOneCharacterAreDrawnOnlyAsFarAsTheyCanBeTold) {
    const RefPtr<Font> font = Font::loadTtf(kFont, 40);
    // The test rests on this: without a width of its own the accent stands on the letter before
    // it.
    ASSERT_EQ(font->getAdvance(U'\u0301'), 0);
    const auto quadsOf = [&](const std::string& text) {
        Label* label = scene->addChild(Label::createWithTtf(text, kFont, 40));
        label->placeCenter(0, 0);
        label->setOutline(kRed, 2);
        Director::getInstance()->draw();
        label->removeFromParent();
        // The statistics are those of the last draw, so they can still be read when the label is
        // gone.
        return Director::getInstance()->getRenderer().getStatistics().quads;
    };
    std::string marked = "a";
    for (int mark = 0; mark < 30; ++mark) marked += "\u0301";
    // A letter and its outline for each character; beyond 30 marks in a row, the next character is the first drawn.
    EXPECT_EQ(quadsOf(marked), 2 * 31);
    std::string overMarked = marked;
    for (int mark = 0; mark < 10'000; ++mark) overMarked += "\u0301";
    // The 10,000 further marks add nothing. "b" starts the count afresh, so it and its accent are
    // drawn: 31 and 2 characters, each with an outline.
    EXPECT_EQ(quadsOf(overMarked + "b\u0301"), 2 * 33);
}

TEST_F(LabelTest, TheGlyphCacheDropsWhatWasDrawnLeastRecentlyAndLabelsKeepWhatTheyDraw) {
    // A glyph that was dropped and made again is expected in another place, so texture and source
    // rectangle tell whether it stayed.
    const auto same = [](const Glyph& one, const Glyph& other) {
        return one.texture == other.texture && one.source == other.source;
    };
    Label* label = scene->addChild(Label::createWithTtf("妖精村", kFont, 100));
    label->setAnchorPoint({0, 0});
    const Image shown = Director::getInstance()->capture();
    const RefPtr<Font> font = Font::loadTtf(kFont, 100);
    const Glyph kept = font->getGlyph(U'妖', 1, 0);
    // Many more characters than the cache holds at this size, with one of them asked for all along. A page holds some
    // eighty of them.
    constexpr char32_t kFirst = U'一';
    constexpr char32_t kLeft = kFirst + 100;
    Glyph left;
    for (char32_t character = kFirst; character < kFirst + 1000; ++character) {
        const Glyph glyph = font->getGlyph(character, 1, 0);
        if (character == kLeft) left = glyph;
        // The character lies outside the range of the loop, so these calls alone keep it recent.
        // One in 50 is more often than a page fills.
        if (character % 50 == 0) EXPECT_TRUE(same(font->getGlyph(U'妖', 1, 0), kept));
    }
    EXPECT_TRUE(same(font->getGlyph(U'妖', 1, 0), kept));
    // Asked for once as the 101st, it has had 899 others after it and must have been dropped.
    EXPECT_FALSE(same(font->getGlyph(kLeft, 1, 0), left));
    // The label still shows the same pixels, so the cache did not reuse the pictures that the
    // label draws from.
    EXPECT_EQ(Director::getInstance()->capture().pixels, shown.pixels);
}

TEST_F(LabelTest, TheStartOfAWholeTextStandsWhereItWillWhenWhole) {
    // Each time a mark that cannot start a line comes at the end of a full one, and the character before it goes down.
    const std::tuple<std::string, TextAlign, float> cases[] = {
        {"一二三四。五六", TextAlign::Left, 0},
        {"一二三四」\n\n五六七八！", TextAlign::Center, 0},
        {"ab cd ef!", TextAlign::Right, 100},
    };
    for (const auto& [whole, align, height] : cases) {
        SCOPED_TRACE(whole);
        Label* label = scene->addChild(Label::createWithTtf(whole, kFont, 20));
        label->setAnchorPoint({0.5f, 0.5f});
        label->placeCenter(0.5f, 0.5f);
        label->setAlignment(align);
        label->setDimensions(80, height);
        const Size size = label->getContentSize();
        const Image shown = Director::getInstance()->capture();

        // Alone, "一二三四" fits into 80 on one line, and "四" would jump down when the full stop
        // comes. Knowing the whole text, the label puts it on the second line from the start.
        label->setWholeText(whole);
        const std::u32string characters = utf8::decode(whole);
        for (std::size_t count = 0; count <= characters.size(); ++count) {
            const std::string start = utf8::encode(characters.substr(0, count));
            label->setText(start);
            EXPECT_EQ(label->getText(), start);
            EXPECT_EQ(label->getContentSize(), size);
            const Image typed = Director::getInstance()->capture();
            int astray = 0;
            for (std::size_t index = 0; index < typed.pixels.size(); ++index) {
                const Color4 pixel = typed.pixels[index];
                // Counts lit pixels that differ from the finished picture. Dark ones are passed
                // over, since the rest of the text is still to come there.
                astray += (pixel.r | pixel.g | pixel.b) != 0 && shown.pixels[index] != pixel;
            }
            EXPECT_EQ(astray, 0) << start;
        }
        // Another text is laid out on its own.
        label->setText("五。");
        EXPECT_EQ(label->getLineCount(), 1);
        label->removeFromParent();
    }
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersAndKeepsItsColour) {
    Label* label = scene->addChild(Label::createWithTtf("確定", kFont, 32));
    label->placeCenter(0.3f, 0.4f);
    label->setColor(kGreen);
    const Rect plain = inkBox();
    const int letterPixels = countPixels(kGreen);
    EXPECT_GT(letterPixels, 400);
    // Green and black together make up the whole screen, so no pixel is left for a blend of the
    // two.
    EXPECT_EQ(letterPixels + countPixels(kBlack), 1136 * 640) << "blurred";

    label->setOutline(kRed, 3);
    Director::getInstance()->purgeCaches();
    // The outline adds 3 pixels on each side, so both measures grow by 6.
    EXPECT_EQ(inkBox(), Rect(plain.x - 3, plain.y - 3, plain.width + 6, plain.height + 6));
    // The green area is unchanged, so the outline lies behind the letters and covers none of them.
    EXPECT_EQ(countPixels(kGreen), letterPixels);
    EXPECT_GT(countPixels(kRed), letterPixels);
    // Outline and letters go out together in one call, and not as one call each.
    EXPECT_EQ(Director::getInstance()->getRenderer().getStatistics().drawCalls, 1);
}

TEST_F(LabelTest, TheOutlinesOfTwoLinesDoNotRunTogether) {
    Label* label = scene->addChild(Label::createWithTtf("確定\n確定", kFont, 24));
    label->placeCenter(0.5f, 0.5f);
    const float plainHeight = label->getContentSize().height;
    label->setOutline(kRed, 3);
    EXPECT_EQ(label->getLinePitch(), label->getLineHeight() + 6);
    // The pitch grows by the outline's width on both sides, 6, but it counts once, for the one
    // step between two lines. A single line has no such step and keeps its height.
    EXPECT_EQ(label->getContentSize().height, plainHeight + 6);

    // Some row of the screen between the two lines is free of the outline.
    Director::getInstance()->purgeCaches();
    const Image image = Director::getInstance()->capture();
    const Rect box = inkBox();
    const auto rowIsClear = [&](int y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).r != 0) return false;
        }
        return true;
    };
    // Turns the box's upper edge, counted from the bottom, back into a row of the image.
    const int top = image.height - static_cast<int>(box.maxY());
    bool gap = false;
    // The first and last rows of the box are left out, so that what is found lies inside the text.
    for (int y = top + 1; y < top + static_cast<int>(box.height) - 1; ++y) gap = gap || rowIsClear(y);
    EXPECT_TRUE(gap);

    // One line keeps its size.
    label->setText("確定");
    EXPECT_EQ(label->getContentSize().height, label->getLineHeight());
}

/// Around each inked pixel: 255 for each pixel of the radius, and the ink's alpha, less 255 for each pixel of distance.
Image widenedPlainly(const Image& ink, int radius) {
    // Wider by the radius on each side, so that no disc reaches past the edge.
    Image wide = Image::filled(ink.width + 2 * radius, ink.height + 2 * radius, {kWhite, 0});
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            // The formula would give even a clear pixel a disc, as the radius alone counts 255 a
            // pixel.
            if (ink.at(x, y).a == 0) continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // With radius 3, full ink gives 255 at distance 3 and 1,020 - 806 = 214 at
                    // offset (3, 1); at (3, 3) it falls below zero and is cut to 0.
                    const int alpha =
                        std::clamp(255 * radius + ink.at(x, y).a - static_cast<int>(255 * std::hypot(dx, dy)), 0, 255);
                    std::uint8_t& target = wide.at(x + radius + dx, y + radius + dy).a;
                    // Where discs overlap the strongest wins; adding them up would thicken the
                    // soft edge.
                    target = std::max<std::uint8_t>(target, static_cast<std::uint8_t>(alpha));
                }
            }
        }
    }
    return wide;
}

TEST_F(LabelTest, AnOutlineIsTheLetterWidenedByASoftDisc) {
    // Thick strokes with soft edges, thin ones, and strokes fainter than a pixel.
    const std::tuple<char32_t, float, int> cases[] = {{U'國', 88, 4}, {U'永', 21, 3}, {U'錢', 11, 1}};
    for (const auto& [character, size, radius] : cases) {
        Font* font = Font::loadTtf(kFont, size);
        const Image ink = glyphPicture(font->getGlyph(character, 1, 0));
        const Image outline = glyphPicture(font->getGlyph(character, 1, radius));
        const Image expected = widenedPlainly(ink, radius);
        // The sizes have to agree before the loop below goes through both pictures with one index.
        ASSERT_EQ(outline.width, expected.width);
        ASSERT_EQ(outline.height, expected.height);
        int wrong = 0;
        for (std::size_t index = 0; index < expected.pixels.size(); ++index) {
            wrong += outline.pixels[index].a != expected.pixels[index].a;
        }
        EXPECT_EQ(wrong, 0) << size;
        // Makes sure that the letter has soft edges at all, or the comparison would say nothing
        // about them.
        EXPECT_GT(std::ranges::count_if(ink.pixels, [](Color4 pixel) { return pixel.a > 0 && pixel.a < 255; }), 0);
    }
}

TEST_F(LabelTest, ABitmapFontPlacesItsGlyphs) {
    writeFile("fonts/digits.png", quarters().encodePng());
    writeFile("fonts/digits.fnt", R"({"image": "digits.png", "lineHeight": 30,
        "glyphs": {"1": [0, 0, 10, 10, 0, 0, 12], "元": [10, 0, 10, 10, 3, 20, 14]}})");
    Label* label = scene->addChild(Label::createWithBitmapFont("1?元", "fonts/digits.fnt"));
    label->setAnchorPoint({0, 0});
    // The advances of 12 and 14 make 26; the question mark, which the font lacks, adds nothing.
    EXPECT_EQ(label->getContentSize(), Size(26, 30));
    // The second glyph starts at 12 + 3 = 15 and is 10 wide, so the ink ends at 25. It hangs 20
    // below the top of a line of 30 and so reaches down to 0, while the first one touches the top.
    EXPECT_EQ(inkBox(), Rect(0, 0, 25, 30));
    EXPECT_EQ(pixelAt({5, 25}), kRed);
    EXPECT_EQ(pixelAt({20, 5}), kGreen);
}

TEST_F(LabelTest, ABitmapFontWhoseGlyphsLeaveTheImageIsDamaged) {
    writeFile("fonts/digits.png", quarters().encodePng());
    // The image is 20 pixels square. The fourth entry also tests the sum: 2147483647 + 1 does not
    // fit an int, so a plain comparison of x + width could wrap round and let it through.
    const char* kGlyphs[] = {
        "[0, 0, 20, 20, 0, 0, 12]",          // the whole image: the one that is sound
        "[0, 0, 21, 10, 0, 0, 12]",          // one column too wide
        "[10, 15, 10, 6, 0, 0, 12]",         // one row too low
        "[2147483647, 0, 1, 1, 0, 0, 12]",   // far outside
        "[0, 0, 2147483647, 10, 0, 0, 12]",  // as wide as an int allows
        "[5, 5, -4, 10, 0, 0, 12]",          // a negative size
        "[-1, 0, 10, 10, 0, 0, 12]",         // left of the image
        "[0, \"0\", 10, 10, 0, 0, 12]",      // text for a number
        "[0, 0, 10, 10, 0, 0, null]",        // no advance
    };
    for (int index = 0; const char* glyph : kGlyphs) {
        const std::string name = fmt::format("fonts/{}.fnt", index++);
        writeFile(name, fmt::format(R"({{"image": "digits.png", "lineHeight": 30, "glyphs": {{"1": {}}}}})", glyph));
        // The index was already raised for the name, so 1 stands for the first entry, the one that
        // has to load.
        EXPECT_EQ(Label::createWithBitmapFont("1", name) != nullptr, index == 1) << glyph;
    }
}

}  // namespace
