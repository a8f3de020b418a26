#include "driver/Screen.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "frame/QvMenuChild.h"
#include "support/GameTest.h"

using namespace driver;
using namespace testing;

namespace {

class ScreenTest : public GameTest {
protected:
    static Label* write(Node* parent, const std::string& text, Vec2 position) {
        Label* label = parent->addChild(Label::createWithTtf(text, QvSystem::getFontName(), 20));
        label->setPosition(position);
        return label;
    }

    /// A block of colour, of that size, placed by its middle.
    static Sprite* block(Node* parent, Vec2 middle, Size size, Color3 color = {90, 60, 40}) {
        Sprite* picture = parent->addChild(Sprite::create());
        picture->setTextureRect(Rect({}, size));
        picture->setColor(color);
        picture->setPosition(middle);
        return picture;
    }

    static QvMenuChild* button(Node* parent, const std::string& frameName, Vec2 middle) {
        QvMenuChild* made = parent->addChild(QvMenuChild::createWithFrameName(frameName));
        made->setPosition(middle);
        return made;
    }

    static float xOf(const Target& target) {
        const std::optional<Sighting> found = screen::find(target);
        return found ? std::round(found->area.center().x) : -1;
    }
};

TEST_F(ScreenTest, TheDriverSeesOnlyWhatThePlayerCan) {
    write(scene, "covered", {500, 300});
    scene->addChild(ColorLayer::create(kWhite));
    write(scene, "dimmed", {500, 300});
    scene->addChild(ColorLayer::create({0, 0, 0, 100}));
    write(scene, "outside", {-200, 300});
    write(scene->addChild(Node::create()), "hidden", {500, 300})->getParent()->setVisible(false);
    Node* faded = write(scene->addChild(Node::create()), "transparent", {500, 300})->getParent();
    faded->setCascadeOpacity(true);
    faded->setOpacity(0);
    Node* list = scene->addChild(ScrollView::create({200, 100}))->getContainer();
    write(list, "listed", {100, 50});
    write(list, "scrolled away", {100, 150});

    std::vector<std::string> seen;
    for (const Sighting& sighting : screen::look(Sighting::Kind::Text)) seen.push_back(sighting.text);
    EXPECT_THAT(seen, ElementsAre("dimmed", "listed"));
}

TEST_F(ScreenTest, ATargetIsTheEqualThenTheFrontMostOrCountedInReadingOrder) {
    write(scene, "購買", {300, 100})->setZOrder(1);
    write(scene, "購買", {200, 100});
    write(scene, "購買", {400, 500});
    write(scene, "購買小判", {500, 300})->setZOrder(2);
    scene->addChild(Sprite::createWithFrameName("100.010.1.png"))->setPosition(600, 300);

    const std::pair<const char*, float> kCases[] = {{"購買", 300},     {"購", 500},      {"購買 [1]", 400},
                                                    {"購買 [2]", 200}, {"購買 [4]", -1}, {"@100.010.1.png", 600},
                                                    {"100.010", -1}};
    for (const auto& [target, x] : kCases) EXPECT_EQ(xOf(target), x) << target;
}

TEST_F(ScreenTest, TheLayoutHasAFaultWhereAPlayerWouldSeeOne) {
    const std::pair<const char*, std::function<void(Node*)>> kCases[] = {
        {"runs past",
         [](Node* stage) {
             write(block(stage, {300, 300}, {60, 40}), "一段太長的字", {30, 20});
         }},
        {"",
         [](Node* stage) {
             write(block(stage, {300, 300}, {160, 40}), "字", {80, 0});
         }},  // A caption on its edge.
        {"runs past",
         [](Node* stage) {
             write(block(stage, {300, 300}, {160, 40}), "兩行\n兩行", {80, 0});
         }},
        {"",
         [](Node* stage) {
             write(block(stage, {300, 300}, {60, 40}), "字", {30, 100});
         }},  // Beside it.
        {"cut by the screen's edge",
         [](Node* stage) {
             write(stage, "邊上", {1130, 300});
         }},
        {"",
         [](Node* stage) {  // A mask, and not the screen, cuts it.
             Node* list = stage->addChild(ScrollView::create({1136, 100}))->getContainer();
             write(list, "邊上", {1130, 50});
         }},
        {"overlap",
         [](Node* stage) {
             write(stage, "上面", {300, 300});
             write(stage, "下面", {310, 305});
         }},
        {"",
         [](Node* stage) {  // An opaque board between them.
             write(stage, "上面", {300, 300});
             block(stage, {300, 300}, {200, 200});
             write(stage, "下面", {310, 305});
         }},
        {"",
         [](Node* stage) {  // A dialog's dimmer between them.
             write(stage, "上面", {300, 300});
             stage->addChild(ColorLayer::create({0, 0, 0, 100}));
             write(stage, "下面", {310, 305});
         }},
        {"partly covered",
         [](Node* stage) {
             write(stage, "被蓋住", {300, 300});
             block(stage, {330, 300}, {40, 40});
         }},
        {"",
         [](Node* stage) {  // A dialog in front that dims the screen behind covers it as it will.
             write(stage, "被蓋住", {300, 300});
             Node* dialog = stage->addChild(Layer::create());
             dialog->addChild(ColorLayer::create({0, 0, 0, 100}));
             block(dialog, {330, 300}, {40, 40});
         }},
        {"peeks out from under",
         [](Node* stage) {  // One that leaves it bright, as a floor's dialog leaves the HUD, does not.
             write(stage, "被蓋住", {300, 300});
             block(stage->addChild(Layer::create()), {330, 300}, {40, 40});
         }},
        {"lies on",
         [](Node* stage) {  // Two buttons of one screen that stack.
             button(stage, "100.010.5.png", {300, 300});
             button(stage, "100.010.5.png", {300, 380});
         }},
        {"",
         [](Node* stage) {  // A button laid on a panel.
             write(block(stage, {300, 300}, {400, 200}), "字", {30, 180});
             button(stage, "100.010.5.png", {300, 300});
         }},
        {"",
         [](Node* stage) {  // A card's button that hangs from its edge.
             button(stage, "100.010.11.png", {300, 300});
             button(stage, "100.010.5.png", {300, 180});
         }},
        {"lies on",
         [](Node* stage) {  // A dialog's button on the edge of the screen's plate, which it leaves bright.
             write(block(stage, {300, 300}, {300, 60}), "字", {30, 30});
             button(stage->addChild(Layer::create()), "100.010.1.png", {440, 340});
         }},
        {"",
         [](Node* stage) {  // One that dims it.
             write(block(stage, {300, 300}, {300, 60}), "字", {30, 30});
             Node* dialog = stage->addChild(Layer::create());
             dialog->addChild(ColorLayer::create({0, 0, 0, 100}));
             button(dialog, "100.010.1.png", {440, 340});
         }},
        {"",
         [](Node* stage) {  // Too faint to be read.
             write(stage, "上面", {300, 300})->setOpacity(20);
             write(stage, "下面", {310, 305});
         }},
        {"peeks out from under",
         [](Node* stage) {  // A round button's box holds the label, but its corner shows beside the ring.
             write(stage, "字", {266, 266});
             button(stage->addChild(Layer::create()), "100.010.1.png", {300, 300});
         }},
        {"peeks out from under",
         [](Node* stage) {  // A dialog over a screen dims both it and the counter around it, and cuts the counter.
             write(block(stage, {300, 600}, {200, 40}), "10", {100, 20});
             Node* dialog = stage->addChild(Layer::create())->addChild(Layer::create());
             dialog->addChild(ColorLayer::create({0, 0, 0, 100}));
             block(dialog, {300, 570}, {600, 60});
         }},
        {"",
         [](Node* stage) {  // One opened over the counter's own layer covers it as it will.
             write(block(stage, {300, 600}, {200, 40}), "10", {100, 20});
             Node* dialog = stage->addChild(Layer::create());
             dialog->addChild(ColorLayer::create({0, 0, 0, 100}));
             block(dialog, {300, 570}, {600, 60});
         }},
        {"lies on",
         [](Node* stage) {  // A card's bare frame over a part of an item of its own dialog.
             button(stage, "100.010.1.png", {300, 300});
             block(stage, {560, 300}, {480, 240});
         }},
        {"lies on",
         [](Node* stage) {  // A bright dialog's band cuts a button, though the dialog's labels stand beside the band.
             button(stage, "100.010.1.png", {300, 300});
             Node* dialog = stage->addChild(Layer::create());
             block(dialog, {568, 400}, {1136, 160});
             write(dialog, "字", {568, 400});
         }},
        {"",
         [](Node* stage) {  // One that covers the button whole.
             button(stage, "100.010.1.png", {300, 300});
             Node* dialog = stage->addChild(Layer::create());
             block(dialog, {568, 300}, {1136, 200});
             write(dialog, "字", {568, 300});
         }},
        {"",
         [](Node* stage) {  // A plate hung on the foot of a button.
             button(stage, "100.010.1.png", {300, 300});
             write(block(stage, {300, 254}, {100, 40}), "10/20", {50, 20});
         }},
        {"second back button",
         [](Node* stage) {  // A dialog over another shows its own back button, and the one beneath still shows.
             button(stage->addChild(Layer::create()), "100.010.1.png", {1000, 500});
             button(stage->addChild(Layer::create()), "100.010.1.png", {1000, 300});
         }},
        {"cut by its edit box",
         [](Node* stage) {  // Out of typing, a box shows no text cut off at its end.
             EditBox* box = stage->addChild(EditBox::create({200, 50}, "100/091.png"));
             box->setPosition(300, 300);
             Node* window = box->addChild(ScrollView::create({176, 50}))->getContainer();
             write(window, "一二三四五六七八九十", {100, 25});
         }},
    };
    for (const auto& [fault, build] : kCases) {
        Node* stage = scene->addChild(Layer::create());
        build(stage);
        const std::vector<std::string> faults = screen::findOverlaps();
        if (*fault == '\0') {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
        }
        scene->removeChild(stage);
    }
}

}  // namespace
