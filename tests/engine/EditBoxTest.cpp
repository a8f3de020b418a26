/*
 * Drives edit boxes as a player would, by taps and by calls to TextInput, which sends typing to
 * the box in focus. The fixture is the delegate of its boxes and writes each reported text into
 * the diary, so a test can check what was reported, how often and in what order. White letters on
 * a blue field over a black screen let pixel counts tell text, field and surroundings apart.
 */
#include "EngineTest.h"
#include "engine/ui/EditBox.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EditBoxTest : public EngineTest, public EditBoxDelegate {
protected:
    static constexpr Vec2 kPlace{200, 100};

    EditBox* addBox(Vec2 place) {
        writeFile("field.png", Image::filled(9, 9, kBlue).encodePng());
        EditBox* added = scene->addChild(EditBox::create({200, 50}, "field.png"));
        added->setFont(kFont, 32);
        added->setPosition(place);
        added->setDelegate(this);
        return added;
    }

    void editBoxReturn(EditBox* ended) override { diary.push_back(ended->getText()); }

    // Runs while the fixture is constructed, so the scene, the diary and the folder for files must
    // be ready once the base class is built, before any SetUp.
    EditBox* box = addBox(kPlace);
};

TEST_F(EditBoxTest, ItCountsCharactersAndReportsOnReturn) {
    box->setMaxLength(4);
    TextInput::insert("unfocused");
    tap(kPlace);
    // The line break is dropped and the limit of 4 counts characters, not bytes: the four that
    // stay take 10 bytes in UTF-8. The earlier insert had no focus and left nothing.
    TextInput::insert("小\n妖a精靈");
    EXPECT_EQ(box->getText(), "小妖a精");
    TextInput::eraseLast();
    TextInput::pressReturn();
    // The first return ended the editing, so this one must add no second report.
    TextInput::pressReturn();
    EXPECT_THAT(diary, ElementsAre("小妖a"));
}

TEST_F(EditBoxTest, ItReportsBeforeTheTapThatTookTheFocusIsHandled) {
    scene->addTouchListener({.onBegan = [this](const Touch&) { return note("button")(), false; }});
    EditBox* digits = addBox({200, 300});
    digits->setInputMode(EditBox::InputMode::Numeric);
    tap(kPlace);
    TextInput::insert("name");
    // A tap on the box that already has the focus does not end its editing, so "name" is reported
    // once, when the other box is tapped.
    tap(kPlace);
    tap(digits->getPosition());
    // Numeric input keeps ASCII digits: the letter and the full-width 2 fall away, leaving "13".
    TextInput::insert("1a２3");
    tap({600, 600});
    EXPECT_THAT(diary, ElementsAre("name", "13", "button"));
}

TEST_F(EditBoxTest, ACompositionIsShownButIsNotText) {
    tap(kPlace);
    TextInput::insert("a");
    const int before = countPixels(kWhite);
    TextInput::setComposition("ㄋㄧ");
    // While a composition is open, erasing must not reach the "a" already entered.
    TextInput::eraseLast();
    EXPECT_GT(countPixels(kWhite), before);
    EXPECT_EQ(box->getText(), "a");
    TextInput::insert("你");
    EXPECT_EQ(box->getText(), "a你");
}

TEST_F(EditBoxTest, ASecretBoxDrawsADotForEachCharacterAndReportsTheText) {
    // The pixels of a box, row by row.
    const auto picture = [](const EditBox* shown) {
        const Image screen = Director::getInstance()->capture();
        const Rect area = shown->getBoundingBox();
        std::vector<Color4> pixels;
        // Nodes measure y upwards and image rows run downwards. On a screen 640 high, an area from
        // y 275 to 325 covers rows 315 to 364.
        for (int y = screen.height - static_cast<int>(area.maxY()); y < screen.height - area.y; ++y) {
            for (int x = static_cast<int>(area.x); x < area.maxX(); ++x) pixels.push_back(screen.at(x, y));
        }
        return pixels;
    };
    EditBox* dots = addBox({200, 300});
    dots->setText("●●●●");
    box->setSecret(true);
    box->setInputMode(EditBox::InputMode::Numeric);
    box->setMaxLength(4);
    tap(kPlace);
    TextInput::insert("02468");
    // Ends the editing, so that no caret upsets the comparison with the box of plain dots.
    TextInput::pressReturn();

    EXPECT_EQ(box->getText(), "0246");
    EXPECT_THAT(diary, ElementsAre("0246"));
    EXPECT_EQ(picture(box), picture(dots));
    // Two empty boxes would also be equal, so some white has to be there.
    EXPECT_GT(std::ranges::count(picture(box), Color4(kWhite, 255)), 100) << "no dots drawn";
    box->setSecret(false);
    EXPECT_NE(picture(box), picture(dots));
}

TEST_F(EditBoxTest, LongTextStaysInsideAndTheCaretStaysInSight) {
    tap(kPlace);
    TextInput::insert("一二三四五六七八九十");
    EXPECT_EQ(countPixels(kBlack), 1136 * 640 - 200 * 50);
    const int withCaret = countPixels(kWhite);
    // Long enough for the caret to blink off; fewer white pixels then prove that it was in view at
    // the end of the text.
    runSeconds(0.6f);
    EXPECT_LT(countPixels(kWhite), withCaret);
}

TEST_F(EditBoxTest, OutOfTypingALongTextShowsWhatFitsAndAMarkThatMoreFollows) {
    // The text that the box draws, with the width of its letters.
    const auto shown = [this] {
        const Label* drawn = nullptr;
        // Takes itself as an argument because a lambda cannot name itself. With several visible
        // labels that hold text, the last one found wins.
        const auto find = [&](const auto& self, const Node* node) -> void {
            for (const Node* child : node->getChildren()) {
                const auto* label = dynamic_cast<const Label*>(child);
                if (label && label->isVisible() && !label->getText().empty()) drawn = label;
                self(self, child);
            }
        };
        find(find, box);
        return drawn ? std::pair(drawn->getText(), drawn->getContentSize().width) : std::pair(std::string(), 0.0f);
    };
    const std::string kLong = "一二三四五六七八九十壹貳";
    box->setText(kLong);
    const auto [cut, width] = shown();
    EXPECT_EQ(box->getText(), kLong);
    EXPECT_TRUE(cut.ends_with("…")) << cut;
    EXPECT_TRUE(kLong.starts_with(cut.substr(0, cut.size() - std::string("…").size()))) << cut;
    // Sizes are in bytes, so this asks for at least three characters before the mark.
    EXPECT_GT(cut.size(), std::string("一二…").size());
    EXPECT_LE(width, 200);

    tap(kPlace);
    EXPECT_EQ(shown().first, kLong);
    TextInput::pressReturn();
    EXPECT_EQ(shown().first, cut);
    box->setText("一二");
    EXPECT_EQ(shown().first, "一二");
}

TEST_F(EditBoxTest, DisabledAndRemovedBoxesHaveNoFocus) {
    box->setEnabled(false);
    tap(kPlace);
    EXPECT_FALSE(TextInput::getFocus());
    box->setEnabled(true);
    tap(kPlace);
    EXPECT_EQ(TextInput::getFocus(), box);
    // Removal gives up the focus without a report, hence the empty diary.
    box->removeFromParent();
    tap(kPlace);
    EXPECT_FALSE(TextInput::getFocus());
    EXPECT_THAT(diary, IsEmpty());
}

}  // namespace
