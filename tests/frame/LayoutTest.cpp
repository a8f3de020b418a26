/*
 * Reads layout descriptions into nodes and sprite descriptions into animations, using small files
 * written by each test. A layout file is cached by name and shared by its managers, while a
 * delegate makes and updates the nodes, so tests remove a file before they rewrite it under the
 * same name. Several cases measure the bound on glyph pictures, which depends on size, outline,
 * order and screen density.
 */
#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/platform/View.h"
#include "frame/QvCodec.h"
#include "frame/QvLayout.h"
#include "frame/QvSprite.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

// Some elements are meant to be left out: 5 names a picture that does not exist, 6 has an unknown
// type, and the one after it has no id. The other six must still be built.
constexpr char kLayout[] = R"({"frame": ["100/013.plist"], "layout": [
    {"id": 1, "type": 2, "name": "100.013.1.png", "pX": 10.9, "pY": -20, "bX": 1, "bY": 1, "pZ": 3, "scale": 2},
    {"id": 2, "type": 11, "group": 5, "size": 20, "text": "錢", "aX": 0, "bY": 0, "pY": 30},
    {"id": 3, "type": 11, "group": 5, "size": 20, "cB": 9, "bY": 0.25, "pX": 50},
    {"id": 4, "type": 4, "csW": 30, "csH": 40},
    {"id": 5, "type": 1, "name": "100/absent.png"},
    {"id": 6, "type": 99},
    {"type": 4},
    {"id": 7, "type": 3, "name": "100/900"},
    {"id": 8, "type": 12, "name": "fonts/001_sb.fnt", "text": "12"}]})";

class LayoutTest : public GameTest, public QvLayout::Delegate {
protected:
    // The text is XORed with the layout key and then put into base64, the encoded form of a
    // layout. Tests that write plain JSON show that this is read too.
    LayoutTest() { writeFile("a.qvl", Qv::base64encode(Qv::XOR(kLayout, QvSettings::get().asset.layoutKey))); }

    Node* createFreeNode(const QvLayout::Data&) override { return Node::create(); }
    void updateNode(const QvLayout::Data& data, Node*) override { updated.push_back(data.id); }
    void updateLabel(const QvLayout::Data& data, Label* label) override {
        updated.push_back(data.id);
        // The base delegate puts the text into the label, so leaving out this call would record
        // the id but show nothing new.
        Delegate::updateLabel(data, label);
    }

    std::vector<int> updated;
};

TEST_F(LayoutTest, BuildsWhatCanBeMadeAndPlacesIt) {
    const RefPtr layout = QvLayout::loadManager("a.qvl");
    layout->build(scene, this);
    EXPECT_THAT(updated, ElementsAre(1, 2, 3, 4, 7, 8));

    const Node* picture = layout->getNodeWithID(1);
    // The fractions bX and bY of 1 pick the corner at (1136, 640). The offset 10.9 loses its
    // decimals, giving 1136 + 10 = 1146, and 640 - 20 = 620.
    EXPECT_EQ(picture->getPosition(), Vec2(1146, 620));
    EXPECT_EQ(picture->getZOrder(), 3);
    EXPECT_EQ(picture->getScale(), 2);
    // No bX is given, so the middle of the width is used: 1136 / 2 = 568. With aX at 0 that is the
    // left edge of the label.
    EXPECT_EQ(layout->getNodeWithID(2)->getBoundingBox().x, 568);
    EXPECT_EQ(layout->getNodeWithID(2)->getColor(), Qv::getDefaultColor());
    // A single channel is enough to leave the default colour, and the missing ones count as 255.
    EXPECT_EQ(layout->getNodeWithID(3)->getColor(), Color3(255, 255, 9));
    EXPECT_EQ(layout->getNodeWithID(3)->getPosition(), Vec2());
    EXPECT_EQ(layout->getNodeWithID(4)->getContentSize(), Size(30, 40));
}

TEST_F(LayoutTest, UpdatesOnlyAskTheDelegate) {
    const RefPtr layout = QvLayout::loadManager("a.qvl");
    layout->build(scene, this);
    // A position set by hand must survive an update, which asks the delegate again but neither
    // places nor builds nodes.
    layout->getNodeWithID(2)->setPosition(1, 2);
    layout->update();
    EXPECT_EQ(scene->getChildren().size(), 6u);
    EXPECT_EQ(layout->getNodeWithID(2)->getPosition(), Vec2(1, 2));

    // A second manager of the same name works on the same data, so the first one sees the new
    // text.
    QvLayout::createManager("a.qvl")->getDataWithID(2)->text = "小判";
    // Nodes carry their element id as tag. With node 3 gone, group 5 has only element 2 left to
    // update.
    scene->removeChildByTag(3);
    updated.clear();
    layout->updateWithGroup(5);
    EXPECT_THAT(updated, ElementsAre(2));
    EXPECT_EQ(layout->getNodeWithID<Label>(2)->getText(), "小判");

    QvLayout::removeFile("a.qvl");
    runFrames(1);
    EXPECT_FALSE(frames::has("100.013.1.png"));
    layout->update();
    EXPECT_THAT(updated, ElementsAre(2)) << "a manager that outlives its file does nothing";
}

TEST_F(LayoutTest, EverySpellingOfItsNameIsTheOneFile) {
    // Holding the first file keeps its address in use, so the last comparison cannot mistake a new
    // file for the old one.
    const RefPtr<QvLayout::File> file = QvLayout::addFile("a.qvl");
    ASSERT_TRUE(file);
    for (const char* spelling : {"./a.qvl", ".//a.qvl", "100/../a.qvl"})
        EXPECT_EQ(QvLayout::addFile(spelling), file.get());
    QvLayout::removeFile("./a.qvl");
    EXPECT_NE(QvLayout::addFile("a.qvl"), file.get());
}

TEST_F(LayoutTest, AnUnusableFileIsNotCached) {
    for (const char* text : {"", "{}", "rubbish", R"({"layout": []})"}) {
        writeFile("b.qvl", text);
        EXPECT_EQ(QvLayout::createManager("b.qvl").get(), nullptr) << text;
        // Loading, unlike creating, gives a manager even for an unusable file, and building with
        // it must do no harm.
        QvLayout::loadManager("b.qvl")->build(scene, this);
    }
    // The same name now holds a good layout. It is read only if the failures before were not
    // remembered.
    writeFile("b.qvl", kLayout);
    EXPECT_NE(QvLayout::createManager("b.qvl").get(), nullptr);
}

TEST_F(LayoutTest, LabelsThatAskTooMuchOfTheGlyphCacheAreRefused) {
    std::string characters;
    for (char32_t character = U'一'; character < U'一' + 250; ++character)
        characters += utf8::encode(std::u32string(1, character));
    // The label stands in the layout twice with the same characters, to show that repeats cost
    // nothing more.
    const auto labels = [&](int size, int outline, const std::string& text) {
        const std::string label =
            fmt::format(R"({{"id": 1, "type": 11, "size": {}, "oSize": {}, "text": "{}"}})", size, outline, text);
        return fmt::format(R"({{"layout": [{}, {}]}})", label, label);
    };
    const struct {
        std::string layout;
        bool read;
    } cases[] = {
        {labels(20, 0, characters), true},
        {labels(512, 0, characters), false},
        // Each character counts once at each size, however often it is shown.
        {labels(256, 0, characters.substr(0, 3 * 100)), true},
        // An outline is a picture of its own.
        {labels(256, 4, characters.substr(0, 3 * 100)), false},
    };
    for (const auto& [layout, read] : cases) {
        writeFile("b.qvl", layout);
        EXPECT_EQ(QvLayout::createManager("b.qvl").get() != nullptr, read) << layout.substr(0, 60);
        QvLayout::removeFile("b.qvl");
    }
}

TEST_F(LayoutTest, TheGlyphBoundCountsTheRowsThatTheCacheLaysOut) {
    // One tall picture and then short ones fill a row as tall as the first.
    constexpr int kRows = 240;
    constexpr int kShortInRow = 190;
    char32_t next = U'一';
    // The counter runs on through all the labels, so no character appears twice and none can be
    // counted once for two labels.
    const auto distinct = [&next](int count) {
        std::u32string characters;
        for (int made = 0; made < count; ++made) characters += next++;
        return utf8::encode(characters);
    };
    const auto label = [](int size, const std::string& text) {
        return fmt::format(R"({{"id": 1, "type": 11, "size": {}, "text": "{}"}})", size, text);
    };
    std::vector<std::string> tall;
    std::vector<std::string> low;
    for (int row = 0; row < kRows; ++row) {
        tall.push_back(label(67, distinct(1)));
        low.push_back(label(1, distinct(kShortInRow)));
    }
    // Both layouts hold the same labels and differ only in order. Alternating, each tall picture
    // opens a row that the short ones fill, which makes 240 tall rows. Together, the tall ones
    // stand side by side and need far fewer. A bound that only added up areas could not tell the
    // two apart.
    std::vector<std::string> alternating;
    for (int row = 0; row < kRows; ++row) alternating.insert(alternating.end(), {tall[row], low[row]});
    std::vector<std::string> together = tall;
    together.insert(together.end(), low.begin(), low.end());
    for (const auto& [elements, read] : {std::pair(alternating, false), {together, true}}) {
        writeFile("b.qvl", fmt::format(R"({{"layout": [{}]}})", fmt::join(elements, ",")));
        EXPECT_EQ(QvLayout::createManager("b.qvl").get() != nullptr, read);
        QvLayout::removeFile("b.qvl");
    }
}

TEST_F(LayoutTest, TheGlyphBoundHoldsInThePixelsOfTheScreen) {
    std::string characters;
    for (char32_t character = U'一'; character < U'一' + 500; ++character)
        characters += utf8::encode(std::u32string(1, character));
    writeFile("b.qvl", fmt::format(R"({{"layout": [{{"id": 1, "type": 11, "size": 60, "text": "{}"}}]}})", characters));
    View* view = Director::getInstance()->getView();
    const Size design = view->getDesignSize();
    // A phone's screen has 1.7 to 3 pixels for each unit of the design.
    for (const auto& [density, read] : {std::pair(1.0f, true), {2.0f, true}, {3.0f, false}}) {
        // A size of 60 becomes about 120 pixels at density 2 and 180 at density 3, so the area
        // grows with the square. The file is removed after each round, or the next would get the
        // cached answer.
        view->setFrameSize(design * density);
        view->setDesignResolution(design, ResolutionPolicy::ShowAll);
        EXPECT_EQ(QvLayout::createManager("b.qvl").get() != nullptr, read) << density;
        QvLayout::removeFile("b.qvl");
    }
    view->setFrameSize(design);
}

class AnimatedSpriteTest : public GameTest {
protected:
    AnimatedSpriteTest() {
        // One name in the first animation is absent, the second has no delay, and the third has no
        // picture that exists.
        writeFile("100/013.qvs", R"({"default": "100.013.1.png", "frame": {
            "press": {"delay": 0.1, "name": ["100.013.3.png", "absent.png", "100.013.4.png"]},
            "still": {"name": ["100.013.2.png"]},
            "lost": {"name": ["absent.png"]}}})");
        sprite = scene->addChild(QvSprite::create("100/013"));
    }

    bool shows(const std::string& frameName) const { return sprite->getTextureRect() == frames::get(frameName)->rect; }

    QvSprite* sprite;
};

TEST_F(AnimatedSpriteTest, PlaysNamedAnimations) {
    EXPECT_TRUE(shows("100.013.1.png"));
    EXPECT_TRUE(sprite->getTexture()->hasNearestFilter());
    // The absent picture still takes its time: 3 names of 0.1 s, played twice, give 0.6 s.
    EXPECT_FLOAT_EQ(sprite->runAnimation("press", 2), 0.6f);
    runSeconds(1);
    EXPECT_TRUE(shows("100.013.4.png"));

    // The first animation has ended and is gone by now.
    EXPECT_EQ(sprite->runAnimation("press", QvSprite::kEndless), 0);
    EXPECT_EQ(sprite->runAnimation("unknown", 1), 0);
    runSeconds(5);
    EXPECT_EQ(sprite->getRunningActionCount(), 1);

    // Without a delay in the file, a picture lasts 0.14 s.
    EXPECT_FLOAT_EQ(sprite->runAnimation("still", 1), 0.14f);
    EXPECT_TRUE(shows("100.013.2.png"));
    runSeconds(1);
    // An animation without pictures and an index past the three names, counted from 0, must both
    // leave the present picture as it is.
    sprite->runAnimation("lost", QvSprite::kEndless);
    sprite->changeTexture("press", 3);
    runSeconds(1);
    EXPECT_TRUE(shows("100.013.2.png"));
}

TEST_F(AnimatedSpriteTest, NeedsItsDescriptionAndItsSheet) {
    writeFile("100/012.qvs", "{}");
    writeFile("100/sheetless.qvs", R"({"default": ""})");
    // Nothing is created when the description is empty, the sheet is missing or there is no
    // description at all.
    for (const char* base : {"100/012", "100/sheetless", "100/absent"}) EXPECT_EQ(QvSprite::create(base), nullptr);
}

}  // namespace
