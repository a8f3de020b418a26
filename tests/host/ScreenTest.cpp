#include "driver/Screen.h"

#include "engine/ui/ScrollView.h"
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

}  // namespace
