/*
 * Exercises menus, their buttons and the scrolling list built on them, by sending touches and
 * recording what answers. A menu keeps its buttons ordered by height and picks one per touch,
 * which ends as a tap, a long press, a drag or nothing. A listener on the scene notes touches that
 * the menu let through. The list asks a delegate for its cells, so tests change the delegate's
 * fields and then refresh or scroll.
 */
#include <gmock/gmock.h>

#include "frame/QvKit.h"
#include "frame/QvScrollLayer.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr Vec2 kSpot{300, 300};
constexpr Color3 kGrey{160, 160, 160};

class MenuTest : public GameTest {
protected:
    MenuTest() {
        scene->addTouchListener({.onBegan = [this](const Touch&) {
            heard += "below ";
            return false;
        }});
        menu = scene->addChild(QvMenu::create());
        // A new menu is disabled, so without this call every touch would go to the listener below.
        menu->setEnable(true);
        button = addButton("tap ", 1);
    }

    // Buttons all go to the same spot, so that only their z-order and state decide which one a tap
    // hits.
    QvMenuChild* addButton(const std::string& word, int z) {
        return Qv::addButton(menu, menu, "100.010.4.png", At::point(kSpot), z, [this, word] { heard += word; });
    }
    QvMenuChild::Handler say(const std::string& word) {
        return [this, word](QvMenu*, QvMenuChild*) { heard += word; };
    }
    // Emptying the record lets each expectation speak only of the touches since the last one.
    std::string takeHeard() { return std::exchange(heard, {}); }

    QvMenu* menu;
    QvMenuChild* button;
    std::string heard;
};

TEST_F(MenuTest, OnlyAnEnabledMenuClaimsTouchesInsideItsRectangle) {
    EXPECT_FALSE(QvMenu::create()->getEnable());
    tap(kSpot);
    EXPECT_EQ(takeHeard(), "tap ");
    menu->setEnable(false, true);
    EXPECT_EQ(button->getColor(), kGrey);
    tap(kSpot);
    menu->setEnable(true, true);
    // The rectangle ends at x = 299, just short of the spot at 300, so the enabled menu must let
    // the touch pass.
    menu->setTouchRect({0, 0, 299, 640});
    tap(kSpot);
    EXPECT_EQ(takeHeard(), "below below ");
}

TEST_F(MenuTest, TheHighestEnabledButtonIsHitEvenWhenInvisible) {
    addButton("low ", 0);
    // Being invisible does not keep a button from being hit, but being disabled does. At heights 2
    // and 3, the hidden one therefore wins.
    addButton("hidden ", 2)->setVisible(false);
    addButton("disabled ", 3)->setEnable(false);
    tap(kSpot);
    EXPECT_EQ(heard, "hidden ");
}

TEST_F(MenuTest, ButtonsKeepTheirOrderAsTheyComeAndGo) {
    const auto order = [this] {
        std::string names;
        menu->getMenu([&](QvMenuChild*, int tag) { names += std::to_string(tag) + " "; });
        return names;
    };
    // The tag's last digit is the z-order.
    const auto tagged = [](QvMenuChild* each, int tag) {
        each->setTag(tag);
        return each;
    };
    tagged(button, 11);
    tagged(addButton("", 2), 22);
    QvMenuChild* again = tagged(addButton("", 1), 31);
    QvMenuChild* low = tagged(addButton("", 0), 40);
    tagged(addButton("", 2), 52);
    EXPECT_EQ(order(), "22 52 11 31 40 ") << "higher first, and of equal ones the first registered";
    EXPECT_EQ(menu->getMenuWithIndex(2), button);
    EXPECT_EQ(menu->getMenuWithIndex(5), nullptr);

    // Registering a button again adds a second entry beside the first. Removing one that is no
    // longer registered, as the repeated call below does, changes nothing.
    menu->addChildMenu(button);
    menu->removeChildMenu(again);
    menu->removeChildMenu(again);
    EXPECT_EQ(order(), "22 52 11 11 40 ");
    menu->removeChildMenu(button);
    EXPECT_EQ(order(), "22 52 11 40 ") << "a button registered twice goes once at a time";
    // A button that leaves its parent also leaves the menu, without a call to unregister it.
    low->removeFromParent();
    EXPECT_EQ(order(), "22 52 11 ");
}

TEST_F(MenuTest, StrayingCancelsATap) {
    button->setColor({10, 20, 30});
    // The 25 units of tolerance hold for each axis by itself. This diagonal is about 35 long and
    // still counts as a tap, while 26 along one axis does not.
    drag(kSpot, kSpot + Vec2(25, -25));
    EXPECT_EQ(takeHeard(), "tap ");

    touches::begin(kSpot);
    EXPECT_EQ(button->getColor(), kGrey);
    touches::move(kSpot + Vec2(0, 26));
    // Coming back to the button must not revive the tap once the finger has strayed.
    touches::move(kSpot);
    touches::end(kSpot);
    EXPECT_EQ(heard, "");
    // Letting go restores the button's own colour, not plain white.
    EXPECT_EQ(button->getColor(), Color3(10, 20, 30));
}

TEST_F(MenuTest, ALongPressReplacesItsOwnTapOnly) {
    button->onLongPress = say("long ");
    touches::begin(kSpot);
    runSeconds(1);
    touches::end(kSpot);
    EXPECT_EQ(takeHeard(), "long ");

    tap(kSpot);
    // The two touches and the pause come to more than half a second. A timer left over from the
    // first tap would fire during the second touch and add a long press.
    runSeconds(0.3f);
    addButton("other ", 2);
    touches::begin(kSpot);
    runSeconds(0.3f);
    touches::end(kSpot);
    EXPECT_EQ(heard, "tap other ");
}

TEST_F(MenuTest, Dragging) {
    bool allowed = false;
    button->onDragBegin = [&](QvMenu*, QvMenuChild*) {
        heard += "begin ";
        return allowed;
    };
    button->onDragMove = [this](QvMenu*, Vec2 point) { heard += Qv::format("%.0f ", point.x); };
    button->onDragEnd = say("end ");
    drag(kSpot, kSpot + Vec2(40, 0));
    // A refused drag asks once and then reports no move, no end and no tap.
    EXPECT_EQ(takeHeard(), "begin ");
    allowed = true;
    drag(kSpot, kSpot + Vec2(40, 0));
    // The finger moves in steps of 4. At 328 it is first past the 25 units of a tap, which begins
    // the drag, so the reported points start at 332.
    EXPECT_EQ(takeHeard(), "begin 332 336 340 end ");

    // A drag whose button goes must not cost the next button its tap.
    touches::begin(kSpot);
    touches::move(kSpot + Vec2(40, 0));
    button->removeFromParent();
    touches::end(kSpot);
    addButton("next ", 1);
    tap(kSpot);
    EXPECT_EQ(heard, "begin next ");
}

TEST_F(MenuTest, ATapMayDisableOrRemoveItsMenu) {
    button->onTap = [](QvMenu* own, QvMenuChild*) {
        // The menu is disabled while a tap's function runs and is enabled again afterwards, even
        // if the function disabled it itself.
        EXPECT_FALSE(own->getEnable());
        own->setEnable(false);
    };
    tap(kSpot);
    EXPECT_TRUE(menu->getEnable());

    button->onTap = [](QvMenu* own, QvMenuChild* tapped) {
        // The function clears itself and removes its menu while it is still running, so the menu
        // has to keep both alive until the call returns.
        tapped->onTap = nullptr;
        own->removeFromParent();
    };
    tap(kSpot);
    tap(kSpot);
    EXPECT_EQ(heard, "below ");
}

TEST_F(MenuTest, ASafeActionHoldsTapsBackAndThenEnables) {
    // The button starts out disabled and grey. It lets the tap through during the action, and the
    // end of the action enables it and gives back its colour.
    button->setEnable(false, true);
    button->runActionSafe(act::delay(0.2f));
    tap(kSpot);
    runSeconds(0.3f);
    EXPECT_EQ(button->getColor(), kWhite);
    tap(kSpot);
    EXPECT_EQ(heard, "below tap ");
}

TEST_F(MenuTest, WhileTapsAreHeldATouchOnAButtonIsTakenAndChoosesNothing) {
    QvMenu::holdTaps();
    // The button takes this touch without answering. The next one lies off any button and passes
    // to the scene.
    tap(kSpot);
    tap({900, 600});
    runFrames(15);
    // The last frame of the 0.3 s.
    EXPECT_TRUE(QvMenu::isHoldingTaps());
    tap(kSpot);
    EXPECT_EQ(takeHeard(), "below ");
    EXPECT_FALSE(QvMenu::isHoldingTaps());
    tap(kSpot);
    EXPECT_EQ(takeHeard(), "tap ");
}

TEST_F(MenuTest, APushedTextureTakesThePlaceOfGrey) {
    const Texture* normal = button->getTexture();
    // The absent picture must not replace the one pushed before it.
    button->pushImage("100/126.pvr.ccz")->pushImage("100/absent.png")->changeTexture(true);
    EXPECT_EQ(button->getTexture(), textures::find("100/126.pvr.ccz"));
    EXPECT_EQ(button->getColor(), kWhite);
    button->changeTexture(false);
    EXPECT_EQ(button->getTexture(), normal);
}

TEST_F(MenuTest, BuildersSurviveMissingPictures) {
    EXPECT_EQ(QvMenuChild::createWithFrameName("absent.png"), nullptr);
    Qv::addCaption(Qv::addButton(scene, menu, "absent.png", At::center(), 0, {}), "確定", 30, kBlack);
    Qv::addPixelArt(scene, "100/absent.png", At::center());
    EXPECT_EQ(scene->addChild(QvSprite::createOrBlank("100/absent"))->runAnimation("idle_1", 1), 0);
    Director::getInstance()->draw();
    EXPECT_EQ(warnings.size(), 4u);
}

class ListTest : public GameTest, public QvScrollDelegate {
protected:
    int scrollMenuCount() override { return count; }
    int scrollMenuViewValue() override { return 3; }
    Size scrollMenuCellSize() override { return {100, 50}; }
    // An empty size means that the cell has the common size. Only the cell chosen as tall differs.
    Size scrollMenuMultiCellSize(int index) override { return index == tall ? Size(100, 80) : Size(); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer*, int index) override {
        // Null tells the list to leave this index out.
        if (index == skipped) return nullptr;
        QvMenuChild* cell = Qv::makeButton("100.010.4.png", [this, index] { tapped.push_back(index); });
        cell->setContentSize({100, 50});
        // Button and touch area are set to the cell's size, so that the tests do not depend on the
        // size of the picture.
        return cell->setTouchSize({100, 50});
    }

    void show(Size view, QvScrollLayer::Direction direction = QvScrollLayer::Direction::Vertical) {
        list = Qv::add(scene, QvScrollLayer::create(this, view, direction), At::point(500, 300));
    }
    // Cells carry their index as tag inside the container. The bar with tag 11 is a child of the
    // list itself, so it does not clash with cell 11.
    Node* cell(int index) const { return list->getContainer()->getChildByTag(index); }
    Node* bar() const { return list->getChildByTag(11); }

    QvScrollLayer* list = nullptr;
    int count = 12;
    int skipped = -1;
    int tall = -1;
    std::vector<int> tapped;
};

TEST_F(ListTest, PlacesCellsLineByLine) {
    show({300, 190});
    // Twelve cells at three to a line make 4 lines of 50, with 40 left free below the last: 240.
    // The first centre lies 25 under the top, at 215.
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(300, 240));
    EXPECT_EQ(cell(0)->getPosition(), Vec2(50, 215));
    EXPECT_EQ(cell(4)->getPosition(), Vec2(150, 165));
    EXPECT_EQ(bar(), nullptr) << "only 50 longer than the view";

    skipped = 1;
    list->setBlankSize({5, 7});
    list->refreshView(true);
    // With index 1 left out, cell 3 is the third of the first line: 5 + 2 * 100 + 50 = 255 across,
    // and 7 lower than the 215 before.
    EXPECT_EQ(cell(3)->getPosition(), Vec2(255, 208)) << "the cells close up";

    skipped = -1;
    tall = 3;
    list->refreshView(true);
    // One line grows to 80, so the height is 3 * 50 + 80 + 40 = 270.
    EXPECT_EQ(list->getContainer()->getContentSize().height, 270);
    EXPECT_EQ(cell(3)->getBoundingBox().center().y - 40, cell(4)->getBoundingBox().y) << "a line shares its bottom";

    tall = -1;
    show({200, 150}, QvScrollLayer::Direction::Horizontal);
    // Sideways, three cells fill a column and the 12 make 4 columns of 100. Cell 4 is the middle
    // one of the second column.
    EXPECT_EQ(list->getContainer()->getContentSize(), Size(400, 150));
    EXPECT_EQ(cell(4)->getPosition(), Vec2(150, 75));
}

TEST_F(ListTest, OneFingerTapsOrScrollsInsideTheViewOnly) {
    count = 30;
    show({300, 100});
    tap({400, 330});
    // A line of cells lies here as well, but the view ends at y = 250, so the hidden part must not
    // answer.
    tap({400, 230});
    EXPECT_THAT(tapped, ElementsAre(0));
    EXPECT_FLOAT_EQ(bar()->getBoundingBox().maxY(), 50);
    EXPECT_EQ(bar()->getOpacity(), 0);

    drag({500, 260}, {500, 340});
    EXPECT_EQ(bar()->getOpacity(), 230);
    runSeconds(4);
    EXPECT_EQ(bar()->getOpacity(), 0);
    EXPECT_LT(bar()->getBoundingBox().maxY(), 50);

    const Vec2 offset = list->getScrollView()->getContentOffset();
    // Refreshing with false keeps the scroll position. With true, as further down, the list goes
    // back to its top.
    list->refreshView(false);
    list->setTouchEnable(false);
    drag({500, 340}, {500, 260});
    tap({500, 300});
    EXPECT_EQ(list->getScrollView()->getContentOffset(), offset);
    EXPECT_THAT(tapped, ElementsAre(0));

    list->setTouchEnable(true);
    list->refreshView(true);
    list->setPositionY(100);
    // The view now spans y from 50 to 150 and shows its first two lines. The point lies in the
    // third column of the second line, which is cell 5.
    tap({600, 80});
    EXPECT_THAT(tapped, ElementsAre(0, 5)) << "the touch area moves with the list";

    count = 0;
    list->refreshView(true);
    EXPECT_EQ(list->getMainMenu()->getMenuWithIndex(0), nullptr);
}

TEST_F(ListTest, ALongListMakesItsCellsAsTheyComeNearTheView) {
    count = 30'000;
    show({300, 100});
    const std::size_t made = list->getContainer()->getChildren().size();
    // The lines in the view, and those of a view's length below it.
    EXPECT_EQ(made, 4u * 3);
    EXPECT_EQ(list->getMainMenu()->getMenuWithIndex(static_cast<int>(made)), nullptr);

    ScrollView* view = list->getScrollView();
    view->setContentOffset(view->getContentOffset() + Vec2(0, 600));
    ASSERT_TRUE(cell(3 * 13));
    EXPECT_EQ(cell(3 * 13)->getPosition(), Vec2(50, 10'000 * 50 + 40 - 25 - 13 * 50));
    EXPECT_FALSE(cell(3 * 16));
    drag({500, 260}, {500, 340});
    EXPECT_TRUE(cell(3 * 16));
    tap({400, 280});
    EXPECT_EQ(tapped.size(), 1u);

    list->refreshView(true);
    EXPECT_EQ(list->getContainer()->getChildren().size(), made) << "a refresh makes what is shown again";
    // The delegate shrinks without a refresh, so scrolling on must check the count again before
    // asking for cells.
    count = 5;
    view->setContentOffset(view->getContentOffset() + Vec2(0, 2000));
    EXPECT_FALSE(cell(3 * 20)) << "nothing beyond what the delegate now holds";
}

TEST_F(ListTest, TheBarShrinksWhenPulledPastAnEnd) {
    // Within its range the bar measures 200 * 200 / 400 = 100. Pulled 30 past either end, at 30 or
    // at -230, it loses those 30, and it never gets shorter than 20.
    EXPECT_EQ(QvScrollLayer::getScrollBarSize(-100, 400, 200), 100);
    EXPECT_EQ(QvScrollLayer::getScrollBarSize(30, 400, 200), 70);
    EXPECT_EQ(QvScrollLayer::getScrollBarSize(-230, 400, 200), 70);
    EXPECT_EQ(QvScrollLayer::getScrollBarSize(500, 400, 200), 20);
    EXPECT_EQ(QvScrollLayer::getScrollBarMove(-230, 400, 200, 70), 30);
}

}  // namespace
