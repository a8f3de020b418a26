/*
 * Tests the smithy's rules and screens on player data that is put straight into the data stores.
 * The fixture fills the rack with six pieces; a test then asks SmithyRules directly, or enters a
 * screen, finds pictures and texts on it, touches them and looks at what is shown, played or
 * requested. Server answers are prepared with answerWith before the job is ordered. Since the
 * stores are shared singletons, a change made through owned() or arrange is what the rules and the
 * open screen work with.
 */
#include "data/store/QvDEquip.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "flow/HubDialogTest.h"
#include "smithy/EquipLevelUpAnimationLayer.h"
#include "smithy/EquipLevelUpLayer.h"
#include "smithy/EquipListLayer.h"
#include "smithy/EquipMakeLayer.h"
#include "smithy/EquipMixLayer.h"
#include "smithy/EquipRejectLayer.h"
#include "smithy/EquipRepairLayer.h"
#include "smithy/SmithyRules.h"

using namespace SmithyRules;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kSpear = 1002;   // Rarity 1, one slot.
constexpr int kSickle = 1003;  // Rarity 2, two slots.
constexpr int kSickleRecipe = 104;
// Item ids with their counts, enough for one enhancement, one mixing or one crafting. They add up
// to 5 items, which the recycling rows count on.
constexpr char kStocked[] = R"({"501":1,"502":2,"511":1,"521":1})";

class SmithyTest : public HubDialogTest {
protected:
    // The pieces differ in what the rules look at. Serials 3 and 4 are worn, with a condition of
    // 40 and 99. Serials 2 and 3 carry a charm, which fills the spear's only slot but leaves the
    // sickle one free.
    SmithyTest() {
        QvDMob::getInstance()->setData(json::parse(R"({"i":1,"e":1})").get());
        owned().setData(json::parse(R"([{"x":1,"i":1001,"c":100},
                                        {"x":2,"i":1002,"c":100,"v":3,"o":[{"k":111,"v":2}]},
                                        {"x":3,"i":1003,"c":40,"o":[{"k":111,"v":2}]},
                                        {"x":4,"i":1004,"c":99},
                                        {"x":5,"i":1010,"c":100},
                                        {"x":6,"i":2003,"c":100}])")
                            .get());
        arrange(1000, kStocked, 20);
    }

    static QvDEquip& owned() { return *QvDEquip::getInstance(); }
    // The serial must be in the rack, as the result is dereferenced at once.
    static QvOEquip& piece(int serial) { return *owned().getEquipWithID(serial); }

    /// `room` is the capacity of both the storage and the rack.
    static void arrange(int bank, const char* storage, int room) {
        QvDUser::getData()->bank = bank;
        QvDItem::getInstance()->setBox(json::parse(storage).get());
        const std::string limits = Qv::format(R"([{"k":11,"v":%d},{"k":20,"v":%d},{"k":21,"v":3}])", room, room);
        QvDParam::getInstance()->setData(json::parse(limits).get());
    }

    static void waitForRescue() { QvDQuest::getInstance()->setData(json::parse(R"({"qi":1,"s":1})").get()); }

    // Keeps the order of the rack, so the expected lists are in that order too.
    static std::vector<int> serialsThat(const std::function<bool(const QvOEquip&)>& pass) {
        std::vector<int> serials;
        for (const auto& one : owned().getEquip()) {
            if (pass(*one)) serials.push_back(one->serial);
        }
        return serials;
    }

    template <class Screen>
    void enter() {
        // Settling lets the screen finish coming in before the test touches it.
        hub->addMainLayer(make<Screen>());
        settle();
    }

    // Finds a piece by its picture, which belongs to the master id and not to the serial. It
    // therefore suits pieces whose pictures differ.
    void pick(int masterId) { press(picture(QvMEquip::getPathImage(masterId))); }

    // Presses the job's button on the card and then agrees in the dialog that follows.
    void orderJob() {
        press(picture("100.010.4.png"));
        press("確定");
    }

    bool heard(const std::string& sound) const {
        // Looks for part of a name, so a test can leave out the folder and the ending.
        return std::ranges::any_of(played, [&](const std::string& name) { return name.find(sound) != name.npos; });
    }
};

TEST_F(SmithyTest, RefusesAJobAtItsLimits) {
    using Job = Refusal (*)();
    // The lambdas capture nothing, which is possible because piece is static. So they turn into
    // plain function pointers and fit in one table with checkRecycling and checkMixing.
    const Job enhance = [] { return checkEnhancement(piece(3)); };
    const Job repair = [] { return checkRepair(piece(3)); };
    // The rows come in pairs around each limit. Crafting costs 250 and needs a free place beside
    // the six pieces, so room 7 passes and 6 does not. Recycling needs a place beside the 5
    // stocked items. Where several things are lacking, the row shows which is named first: money,
    // then room, then materials.
    const Job craft = [] { return checkCrafting(*QvDMaster::findTrade(kSickleRecipe)); };
    const struct {
        Job job;
        int bank;
        const char* storage;
        int room;
        std::string refusal;
    } cases[] = {
        {enhance, 200, kStocked, 20, ""},
        {enhance, 199, "{}", 20, "強化還需要\n1錢。"},
        {enhance, 200, "{}", 20, "「粗鍛石」\n不夠。"},
        {repair, 100, "{}", 20, ""},
        {repair, 99, "{}", 20, "修理還需要\n1錢。"},
        {checkRecycling, 0, kStocked, 6, ""},
        {checkRecycling, 0, kStocked, 5, "道具倉庫已滿。"},
        {checkMixing, 0, kStocked, 20, ""},
        {checkMixing, 0, "{}", 20, "「粘著劑」\n不夠。"},
        {craft, 250, kStocked, 7, ""},
        {craft, 249, "{}", 6, "製作還需要\n1錢。"},
        {craft, 250, "{}", 6, "裝備持有數已滿"},
        {craft, 250, R"({"502":1})", 7, "製作裝備必要的\n「鐵砂 ×2」\n「青竹 ×1」\n不足。\n\n請將"},
    };
    for (const auto& row : cases) {
        arrange(row.bank, row.storage, row.room);
        // An empty refusal means that the job is allowed. It needs an exact comparison, because
        // every text contains the empty one.
        if (row.refusal.empty()) {
            EXPECT_EQ(row.job(), "") << "row " << &row - cases;
        } else {
            EXPECT_THAT(row.job(), HasSubstr(row.refusal));
        }
    }
}

TEST_F(SmithyTest, OffersOnlyThePiecesThatAJobSuits) {
    // The sickle itself is left out by its address, so that it is not counted as a giver for
    // itself.
    const auto suitsTheSickle = [](const QvOEquip& other) {
        return &other != &piece(3) && canGiveCharm(other, piece(3));
    };
    EXPECT_THAT(serialsThat(canLoseCharm), ElementsAre(2, 3));
    EXPECT_THAT(serialsThat(suitsTheSickle), ElementsAre(2, 4));

    // Once serial 4 is carried, it no longer gives its charm and cannot be recycled or enhanced,
    // but it can still be repaired.
    owned().addHavingEquip(&piece(4));
    EXPECT_THAT(serialsThat(canEnhance), ElementsAre(1, 3, 5, 6));
    EXPECT_THAT(serialsThat(canRepair), ElementsAre(3, 4));
    EXPECT_THAT(serialsThat(canRecycle), ElementsAre(1, 2, 3, 5, 6));
    // Serial 2 is missing because its only slot is taken.
    EXPECT_THAT(serialsThat(canTakeCharm), ElementsAre(3, 5, 6));
    EXPECT_THAT(serialsThat(suitsTheSickle), ElementsAre(2));
    owned().addHavingEquip(&piece(2));
    EXPECT_THAT(serialsThat(canLoseCharm), ElementsAre(3));
}

TEST_F(SmithyTest, ListsRecipesOfTheLatestChapterFirst) {
    std::vector<int> ids;
    // The price filter keeps the list to seven recipes. 106 and 107 come first although their ids
    // are the highest.
    for (const auto& recipe : recipesThat([](const QvMTrade& trade) { return trade.money <= 400; })) {
        ids.push_back(recipe->id);
    }
    EXPECT_THAT(ids, ElementsAre(106, 107, 101, 102, 103, 104, 105));
}

TEST_F(SmithyTest, ALargeStockStaysOnTheScreen) {
    arrange(1000, R"({"502":456})", 500);
    QvDUser::getData()->group = 1;
    enter<EquipMakeLayer>();
    tap({880, 440});
    settle();

    const auto labels = findAll<Label>(scene);
    const auto held = std::ranges::find(labels, "456", &Label::getText);
    ASSERT_NE(held, labels.end());
    // The label's origin in screen coordinates shows how far left it reaches. Up to 2 units past
    // the edge are accepted.
    EXPECT_GE((*held)->toWorld({}).x, -2);
}

TEST_F(SmithyTest, IconsThatTheRackMakesAsItScrollsTakeTheLookOfTheJob) {
    // Far more pieces than the rack shows, of which only the last wants a repair.
    std::string pieces = "[";
    constexpr int kPieces = 80;
    for (int serial = 1; serial <= kPieces; ++serial) {
        pieces +=
            Qv::format(R"(%s{"x":%d,"i":1001,"c":%d})", serial > 1 ? "," : "", serial, serial == kPieces ? 40 : 100);
    }
    // Closes the list, in which serials run from 1 to 80 and only the last has a condition below
    // 100.
    owned().setData(json::parse(pieces + "]").get());
    arrange(1000, kStocked, kPieces);
    enter<EquipRepairLayer>();
    EXPECT_TRUE(shows("哪個裝備要修？"));

    const auto racks = findAll<QvScrollLayer>(scene);
    ASSERT_EQ(racks.size(), 1U);
    QvMenu* icons = racks.front()->getMainMenu();
    // Counts the icons that exist so far, not the pieces in the rack.
    const auto made = [icons] {
        int count = 0;
        icons->getMenu([&](QvMenuChild*, int) { ++count; });
        return count;
    };
    // Without this the test would prove nothing: some icons must still be missing before the rack
    // scrolls.
    ASSERT_LT(made(), kPieces);
    racks.front()->getScrollView()->setContentOffset({0, 0});
    settle();
    ASSERT_EQ(made(), kPieces);
    // Tags count from 0, so tag 79 is serial 80, the worn piece. The icons made late must be
    // disabled just like the first ones.
    icons->getMenu([&](QvMenuChild* icon, int tag) { EXPECT_EQ(icon->getEnable(), tag == kPieces - 1) << tag; });
}

TEST_F(SmithyTest, WhatIsCarriedStaysAsItIsDuringARescueWait) {
    owned().addHavingEquip(&piece(3));
    waitForRescue();
    EXPECT_EQ(checkRepair(piece(3)), "救援中\n無法修理裝備。");
    EXPECT_EQ(checkRepair(piece(4)), "");

    enter<EquipListLayer>();
    // The spear is not carried and offers to be taken along; the sickle is carried and offers to
    // be left. Both are refused, and serial 3 stays the only carried piece.
    for (const auto& [masterId, button] : {std::pair(kSpear, "帶走"), std::pair(kSickle, "不帶走")}) {
        pick(masterId);
        press(button);
        EXPECT_TRUE(shows("現在正在委託救援"));
        press("確定");
        EXPECT_THAT(serialsThat(isCarried), ElementsAre(3));
    }
}

TEST_F(SmithyTest, TheLargestCapacityIsNotOfferedForSale) {
    // The rack's capacity is already the largest, so pressing the count brings only a message and
    // sends no request.
    arrange(0, "{}", 100);
    enter<EquipListLayer>();
    press("持有裝備 6/100");
    EXPECT_TRUE(shows("持有上限的最大數目為\n100 。"));
    EXPECT_TRUE(requests.empty());
}

TEST_F(SmithyTest, AFadingCardTakesNoSecondTap) {
    enter<EquipListLayer>();
    pick(kSpear);
    // The second tap comes without settling in between, while the card is still fading. It must
    // not act again, so exactly one piece ends up carried.
    tapText("帶走");
    tapText("帶走");
    settle();
    EXPECT_EQ(owned().getHavingEquip().size(), 1u);

    enter<EquipRepairLayer>();
    pick(kSickle);
    // The place is noted while the button is up. Tapping the shown piece again closes the card,
    // and the next tap lands where the button was.
    const Vec2 repairButton = centerOf(picture("100.010.4.png"));
    tap(centerOf(findAll<QvScrollLayer>(scene).at(0)->getMainMenu()->getMenuWithIndex(2)));
    tap(repairButton);
    settle();
    EXPECT_FALSE(shows("要修理"));
    EXPECT_FALSE(hub->waiting);

    enter<EquipRejectLayer>();
    pick(kSickle);
    press("選擇要去除的符咒效果");
    // Both places are noted while their pictures can be found. After the card is left, neither
    // late tap may ask for the removal or open the charm entry again.
    const Vec2 charmEntry = centerOf(picture("100.015.30.png"));
    press("攻擊 +2");
    const Vec2 removeButton = centerOf(picture("100.010.4.png"));
    tap(centerOf(picture("100.010.1.png")));
    tap(removeButton);
    tap(charmEntry);
    settle();
    EXPECT_FALSE(shows("確定要將"));
    EXPECT_TRUE(shows("選擇要去除「符咒」"));
}

TEST_F(SmithyTest, AFingerThatWentDownBeforeTheCardFadedDoesNothingWhenItLifts) {
    constexpr int kSecondFinger = 1;
    enter<EquipRepairLayer>();
    pick(kSickle);
    const Vec2 repairButton = centerOf(picture("100.010.4.png"));
    // The second finger goes down while the button is still active and lifts only after the card
    // has begun to close. The frames in between let each step take effect before the next.
    touches::begin(repairButton, kSecondFinger);
    runFrames(1);
    // Another finger taps the shown piece again, which closes its card.
    tap(centerOf(findAll<QvScrollLayer>(scene).at(0)->getMainMenu()->getMenuWithIndex(2)));
    runFrames(1);
    touches::end(repairButton, kSecondFinger);
    settle();
    EXPECT_FALSE(shows("要修理"));
    EXPECT_FALSE(hub->waiting);
}

TEST_F(SmithyTest, ASuccessWithoutThePieceIsAServerError) {
    // Orders the job on the open card. The screen has to show error 500 and keep waiting instead
    // of going on with a piece it was not given.
    const auto expectError = [this](const char* job) {
        orderJob();
        EXPECT_TRUE(shows("( 500 )")) << job;
        EXPECT_TRUE(hub->waiting) << job;
    };
    // Has the change "v" but no piece "e", which all four jobs need to show their result.
    answerWith(R"("v":1)");

    enter<EquipLevelUpLayer>();
    pick(kSickle);
    expectError("enhancing");

    enter<EquipRepairLayer>();
    pick(kSickle);
    expectError("repair");

    enter<EquipRejectLayer>();
    pick(kSickle);
    press("選擇要去除的符咒效果");
    press("攻擊 +2");
    expectError("charm removal");

    // Mixing needs two picks, the base and then the material, before it can be ordered.
    enter<EquipMixLayer>();
    pick(kSickle);
    press("選擇基礎");
    pick(kSpear);
    press("選擇素材");
    expectError("mixing");
}

TEST_F(SmithyTest, AnEnhancementEndsByItsChange) {
    const struct {
        int change;
        const char* message;
        const char* verdictSound;
        const char* resultSound;
    } cases[] = {
        {3, "強化成功！\n\n強化值 +3", "s005_014", "s005_017"},
        {0, "強化數值沒有變化。", "s005_015", "s005_018"},
        {-1, "強化失敗……\n\n強化值 -1", "s005_015", "s005_019"},
    };
    // The screen is entered only once, so each row also shows that it can be used again after the
    // last result was closed.
    enter<EquipLevelUpLayer>();
    for (const auto& row : cases) {
        // Rows share sounds, such as s005_015, so one heard in an earlier row must not count for
        // this one.
        played.clear();
        // The piece has "v" 1 in every row. The ending must therefore follow the change beside it,
        // not the piece.
        answerWith(Qv::format(R"("v":%d,"e":{"x":3,"i":1003,"c":40,"v":1})", row.change));
        pick(kSickle);
        orderJob();
        runSeconds(4.5f);
        EXPECT_TRUE(shows(row.message)) << row.change;
        EXPECT_TRUE(heard(row.verdictSound) && heard(row.resultSound)) << row.change;
        press("確定");
    }
}

TEST_F(SmithyTest, OnlyTheEndingOfTheForgingCanBeSkipped) {
    int closings = 0;
    auto* effect = make<EquipLevelUpAnimationLayer>();
    effect->setData(&piece(3), 1);
    // Counts the closings, as the effect must report its end once and no more.
    effect->closeFunction = [&] { ++closings; };
    screen->addChild(effect);

    runSeconds(2);
    // At 2 seconds the forging is still going on and the tap is ignored. At 2.8 seconds the ending
    // has begun and the same tap closes it. The last 3 seconds show that it does not close a
    // second time by itself.
    tap({568, 320});
    EXPECT_EQ(closings, 0);
    runSeconds(0.8f);
    tap({568, 320});
    EXPECT_EQ(closings, 1);
    runSeconds(3);
    EXPECT_EQ(closings, 1);
}

}  // namespace
