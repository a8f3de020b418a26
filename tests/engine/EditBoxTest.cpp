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

    EditBox* box = addBox(kPlace);
};

TEST_F(EditBoxTest, ItCountsCharactersAndReportsOnReturn) {
    box->setMaxLength(4);
    TextInput::insert("unfocused");
    tap(kPlace);
    TextInput::insert("小\n妖a精靈");
    EXPECT_EQ(box->getText(), "小妖a精");
    TextInput::eraseLast();
    TextInput::pressReturn();
    TextInput::pressReturn();
    EXPECT_THAT(diary, ElementsAre("小妖a"));
}

TEST_F(EditBoxTest, ItReportsBeforeTheTapThatTookTheFocusIsHandled) {
    scene->addTouchListener({.onBegan = [this](const Touch&) { return note("button")(), false; }});
    EditBox* digits = addBox({200, 300});
    digits->setInputMode(EditBox::InputMode::Numeric);
    tap(kPlace);
    TextInput::insert("name");
    tap(kPlace);
    tap(digits->getPosition());
    TextInput::insert("1a２3");
    tap({600, 600});
    EXPECT_THAT(diary, ElementsAre("name", "13", "button"));
}

TEST_F(EditBoxTest, ACompositionIsShownButIsNotText) {
    tap(kPlace);
    TextInput::insert("a");
    const int before = countPixels(kWhite);
    TextInput::setComposition("ㄋㄧ");
    TextInput::eraseLast();
    EXPECT_GT(countPixels(kWhite), before);
    EXPECT_EQ(box->getText(), "a");
    TextInput::insert("你");
    EXPECT_EQ(box->getText(), "a你");
}

TEST_F(EditBoxTest, LongTextStaysInsideAndTheCaretStaysInSight) {
    tap(kPlace);
    TextInput::insert("一二三四五六七八九十");
    EXPECT_EQ(countPixels(kBlack), 1136 * 640 - 200 * 50);
    const int withCaret = countPixels(kWhite);
    runSeconds(0.6f);
    EXPECT_LT(countPixels(kWhite), withCaret);
}

TEST_F(EditBoxTest, DisabledAndRemovedBoxesHaveNoFocus) {
    box->setEnabled(false);
    tap(kPlace);
    EXPECT_FALSE(TextInput::getFocus());
    box->setEnabled(true);
    tap(kPlace);
    EXPECT_EQ(TextInput::getFocus(), box);
    box->removeFromParent();
    tap(kPlace);
    EXPECT_FALSE(TextInput::getFocus());
    EXPECT_THAT(diary, IsEmpty());
}

}  // namespace
