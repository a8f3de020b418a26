/*
 * Operates the floor's buttons, gauges, bag, equipment and log screens by simulated touches and
 * reads the outcome from captions, child nodes and stored data. Tests prepare the data before
 * playInHall or change the player directly, in which case they call the matching refresh method so
 * that the display follows. Buttons are found by the tags of the main UI's children, while places
 * inside dialogs are given as screen points.
 */
#include "data/master/QvMHelper.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOHelper.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "dungeon/FloorTest.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/hud/DungeonItemMenu.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "dungeon/hud/DungeonOtherLog.h"
#include "engine/ui/ScrollView.h"
#include "frame/QvKit.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

namespace {

constexpr char kEvolutionHint[] = "長按\n進行進化!!";

class HudTest : public FloorTest {
protected:
    static DungeonMainUI& hud() { return *DungeonScene::getMainUI(); }
    static Node* element(int id) { return hud().getChildByTag(id); }
    static bool bagIsOpen() { return !findAll<DungeonItemMenu>(&floor()).empty(); }

    // The pause lets a dialog that the tap opens finish appearing before the next touch.
    static void press(Vec2 point) {
        tap(point);
        runSeconds(0.4f);
    }

    static void openBag() { press(centerOf(element(19))); }
    // Ten places to a row, 110 apart, with rows 105 apart going down: index 12 lies at (290, 156).
    static Vec2 bagPlace(int index) { return {70 + 110.0f * (index % 10), 261 - 105.0f * (index / 10)}; }

    /// Whether the button with that caption takes taps.
    static bool isEnabled(const std::string& caption) {
        for (const Label* label : findAll<Label>(&floor())) {
            // The same words may also stand in a plain label, so a match counts only if the
            // label's parent is a button.
            const auto* button = dynamic_cast<QvMenuChild*>(label->getParent());
            if (button && label->getText() == caption) return button->getEnable();
        }
        ADD_FAILURE() << "no button reads " << caption;
        return false;
    }
};

TEST_F(HudTest, ButtonsAreSilentAndIdleOutsideThePlayersTurn) {
    playInHall();
    // Drops the sounds heard while the floor was entered, so that the list shows just those of the
    // tap.
    played.clear();
    me().actionState = ActionState::Busy;
    openBag();
    EXPECT_FALSE(bagIsOpen());
    EXPECT_TRUE(played.empty());

    me().actionState = ActionState::Ready;
    openBag();
    EXPECT_TRUE(bagIsOpen());
}

TEST_F(HudTest, AFullGaugeGlowsOnceUntilALongPressEvolves) {
    playInHall();
    // One point below the mark the hint has to be absent, which fixes the exact value at which it
    // appears.
    me().sp = me().mob->evolutionSpirit - 1;
    hud().refreshMobSpirit();
    EXPECT_THAT(texts(), Not(Contains(kEvolutionHint)));

    me().sp = me().mob->evolutionSpirit;
    hud().refreshMobSpirit();
    // The second refresh with a full gauge must not add a second hint.
    hud().refreshMobSpirit();
    EXPECT_THAT(texts(), Contains(kEvolutionHint).Times(1));

    touches::begin(centerOf(element(1)));
    // Half a second of holding counts as a long press; the release that follows must not open the
    // details as a tap would.
    runSeconds(0.5f);
    touches::end(centerOf(element(1)));
    awaitTurn();
    EXPECT_EQ(me().mob->id, 2);
    EXPECT_THAT(texts(), Not(Contains(kEvolutionHint)));
    EXPECT_THAT(texts(), Not(Contains("攻擊力"))) << "the long press also counted as a tap";
    EXPECT_EQ(element(18)->getChildren().size(), 3u) << "the new form has a third slot";
}

TEST_F(HudTest, TheMoodTurnsAtAQuarterOfTheHitPoints) {
    playInHall();
    me().maxHp = 100;
    // A quarter of 100 is 25 and already counts as alert, while 26 does not. The words are parts
    // of picture names and have to match their spelling.
    for (const auto& [hp, mood] : {std::pair{26, "nomal"}, {25, "alert"}}) {
        me().hp = hp;
        hud().refreshMob();
        runFrames(2);
        EXPECT_THAT(hud().getChildByTag<Sprite>(4)->getPictureName(), testing::HasSubstr(mood));
    }
}

TEST_F(HudTest, EffectIconsCloseRanksAndSurviveAQuickReturn) {
    playInHall();
    const auto icons = [] {
        // Icons slide to their places, so their positions are read only after they have come to
        // rest.
        runSeconds(0.2f);
        std::map<int, float> places;
        for (const Node* icon : element(23)->getChildren()) places[icon->getTag()] = icon->getPositionX();
        return places;
    };
    me().addStateMoveEnd(StateMoveEndType::Starving);
    me().addStateMoveEnd(StateMoveEndType::Poison);
    hud().refreshMob();
    // The map sorts by tag, but the places follow the order of arrival: Starving came first and
    // stands at 0, Poison next to it at 30.
    EXPECT_THAT(icons(), ElementsAre(Pair(3, 30), Pair(5, 0)));

    me().removeAllState();
    hud().refreshMob();
    // No frame runs between the removal and the return, so the icon comes back while the old one
    // is still leaving. It has to survive that and move up to 0.
    me().addStateMoveEnd(StateMoveEndType::Poison);
    hud().refreshMob();
    EXPECT_THAT(icons(), ElementsAre(Pair(3, 0)));
}

TEST_F(HudTest, TheHelperSaysOneLineATurn) {
    playInHall();
    QvOHelper* helper = QvDHelper::getInstance()->addData(json::parse(R"({"i": 1})").get());
    QvDHelper::getInstance()->setHavingHelper(helper, false);
    // Leaves the helper a single line, for hunger, so the text to expect does not depend on a
    // choice.
    helper->master->talks = readValues<QvMHelperTalk>(json::parse(R"([{"i": 1, "t": 3, "m": "餓了"}])").get());
    // The mark is cleared so that the first call may speak; the second finds it set and stays
    // silent.
    me().helperTalked = false;
    for (int line = 0; line < 2; ++line) hud().actionHelperTalk(QvMHelperTalk::HelperTalkType::Hungry, 1001);
    EXPECT_THAT(texts(), Contains("餓了").Times(1));
    runSeconds(2.3f);
    EXPECT_THAT(texts(), Not(Contains("餓了")));
}

TEST_F(HudTest, ABindingForbidsEveryUseAndASealOnlySummons) {
    QvDItem::getInstance()->setData(json::parse("[101, 301]").get());
    playInHall();
    openBag();
    const auto usable = [] {
        std::vector<bool> answers;
        // Place 0 holds the herb and place 1 the summoning item, so the two answers tell an
        // ordinary use from a summon.
        for (const int index : {0, 1}) {
            press(bagPlace(index));
            answers.push_back(isEnabled("使用"));
        }
        return answers;
    };
    EXPECT_THAT(usable(), ElementsAre(true, true));
    me().addStateMoveEnd(StateMoveEndType::Seal);
    EXPECT_THAT(usable(), ElementsAre(true, false));
    // The binding comes on top of the seal and now bars the herb as well.
    me().stateMoveBegin = StateMoveBeginType::Bound;
    EXPECT_THAT(usable(), ElementsAre(false, false));
}

TEST_F(HudTest, TheBagsCloseButtonIsNoPartnerForAMix) {
    // The button's tag equals the index of the second herb, which would be one.
    QvDItem::getInstance()->setData(json::parse("[101, 101]").get());
    QvDMaster::getInstance()->setItemMix(sample::table("item_mix").get());
    playInHall();
    openBag();
    press(bagPlace(0));
    // Drops the herb on the close button. The bag must stay open and keep both herbs.
    drag(bagPlace(0), {1036, 348});
    runSeconds(1);
    EXPECT_TRUE(bagIsOpen());
    EXPECT_EQ(QvDItem::getInstance()->getCountItem(), 2);

    press(bagPlace(0));
    // The same drag onto the second herb does mix, which shows that the recipe and the gesture
    // work.
    drag(bagPlace(0), bagPlace(1));
    runSeconds(1);
    EXPECT_EQ(QvDItem::getInstance()->getCountItem(), 1);
}

TEST_F(HudTest, NoTapSlipsInBetweenTheBagAndTheUseOfItsItem) {
    QvDItem::getInstance()->setData(json::parse("[101]").get());
    playInHall();
    openBag();
    press(bagPlace(0));
    tapText("使用");
    // Taps the bag's button once a frame while the item is being used, so a gap of a single frame
    // would reopen the bag.
    for (int frame = 0; frame < 20; ++frame) {
        tap(centerOf(element(19)));
        runFrames(1);
    }
    EXPECT_EQ(QvDItem::getInstance()->getCountItem(), 0);
    EXPECT_FALSE(bagIsOpen());
}

TEST_F(HudTest, APieceCanBeWornFromItsRequiredLevel) {
    QvOEquip* piece = QvDEquip::getInstance()->addData(json::parse(R"({"x": 1, "i": 1001, "c": 100})").get());
    QvDEquip::getInstance()->addHavingEquip(piece);
    playInHall();
    press(centerOf(element(11)));
    for (const int lacking : {1, 0}) {
        // Requires first one level more than the player has, then exactly the player's level,
        // which has to be enough.
        piece->master->requiredLevel = me().level + lacking;
        // Selects the piece again, since its button has to be judged anew after the level has
        // changed.
        press({1016, 320});
        EXPECT_EQ(isEnabled("裝備"), lacking == 0);
    }
}

}  // namespace

TEST_F(HudTest, TheLogScreenOpensOnTheNewestLineWhateverTheLengthOfTheLog) {
    playInHall();
    const auto openLog = [] {
        DungeonOtherLog* screen = DungeonOtherLog::create();
        DungeonScene::getInstance()->addChild(screen, FloorZ::SubDialog);
        runSeconds(0.2f);
        return screen;
    };
    const auto lineAt = [](const ScrollView* view, const std::string& text) {
        for (const Label* label : findAll<Label>(view->getContainer())) {
            if (label->getText() == text) return label->getPositionY();
        }
        ADD_FAILURE() << "no line reads " << text;
        return 0.0f;
    };

    DungeonScene::addHistoryLog("最新的一行");
    DungeonOtherLog* screen = openLog();
    const ScrollView* view = findAll<ScrollView>(screen).at(0);
    const float frameHeight = view->getParent()->getContentSize().height;
    // Makes sure that the log is short enough for this half of the test, at 26 units a line.
    ASSERT_LT(26.0f * DungeonScene::getHistory()->getLog().size(), frameHeight);
    EXPECT_EQ(view->getContentSize().height, frameHeight);
    EXPECT_EQ(view->getScrollSize().height, frameHeight + 30) << "a short log still fills the frame";
    // The newest line sits 25 below the top of the scroll area, which is 30 taller than the frame.
    // The offset of -30 brings that top into view.
    EXPECT_EQ(lineAt(view, "最新的一行"), frameHeight + 30 - 25);
    EXPECT_EQ(view->getContentOffset().y, -30);
    screen->removeFromParent();

    for (int line = 1; line <= 40; ++line) DungeonScene::addHistoryLog(Qv::format("第%d行", line));
    // The first screen is gone, so the view has to be looked up again in the new one.
    view = findAll<ScrollView>(openLog()).at(0);
    const float listHeight = 26.0f * DungeonScene::getHistory()->getLog().size() + 30;
    EXPECT_EQ(view->getScrollSize().height, listHeight);
    EXPECT_EQ(lineAt(view, "第40行"), listHeight - 25);
    EXPECT_EQ(lineAt(view, "第39行"), listHeight - 25 - 26);
    // This offset lines up the top of the list with the top of the frame: a list of 1200 in a
    // frame of 500 would stand at -700.
    EXPECT_EQ(view->getContentOffset().y, frameHeight - listHeight) << "the log opens at its top";
}
