/*
 * Works the item picker and the number picker by taps and checks what they hand to their callers.
 * The storehouse holds two herbs and five rice balls in each test. The first tap on a cell opens
 * its card and the next on the same cell picks, so tests tap twice to choose once. In the multiple
 * mode the picks go into the caller's list, which outlives the dialog and is given to the next
 * one.
 */
#include "data/store/QvDItem.h"
#include "flow/HubDialogTest.h"
#include "flow/dialogs/CountSelectLayer.h"
#include "flow/dialogs/ItemSelectLayer.h"

using testing::ElementsAre;

namespace {

constexpr int kHerb = 101;
constexpr int kRiceBall = 201;

class PickerTest : public HubDialogTest {
protected:
    PickerTest() { QvDItem::getInstance()->setBox(json::parse(R"({"101":2,"201":5})").get()); }

    /// The cell that shows the item; null when the list has none.
    Node* cellOf(int itemId) const {
        // Limited to the first scrolling list, since the same icon may also appear on an open
        // card.
        for (Sprite* icon : findAll<Sprite>(findAll<QvScrollLayer>(screen).at(0))) {
            if (icon->getPictureName() == QvMItem::getPathImage(itemId)) return icon->getParent();
        }
        return nullptr;
    }

    std::vector<int> pickedIds() const {
        std::vector<int> ids;
        for (const QvOItem* item : picked) ids.push_back(item->id);
        return ids;
    }

    RecordList<QvOItem> picked;
};

TEST_F(PickerTest, ASecondTapOnTheSameCellPicksAndTheBoxOutlivesThePicker) {
    RefPtr<QvOItemBox> box;
    RefPtr<ItemSelectLayer> picker = make<ItemSelectLayer>();
    picker->selectCallback = [&](QvOItemBox* chosen) { box = chosen; };
    open(picker.get());

    press(cellOf(kHerb));
    // Another cell than the one before, so this opens its card and picks nothing.
    press(cellOf(kRiceBall));
    shot("picker_single");
    press("關閉");
    // Closing the card forgot the cell, and this counts as a first tap again.
    press(cellOf(kRiceBall));
    EXPECT_FALSE(box);
    press(cellOf(kRiceBall));

    EXPECT_FALSE(picker->isRunning());
    // Lets go of the last reference held here, so the chosen box must not depend on the picker.
    picker.reset();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->master->id, kRiceBall);
    EXPECT_EQ(box->count, 5);
}

TEST_F(PickerTest, MultiplePicksStopAtTheStockAndTheMaximumAndAreRemembered) {
    open(ItemSelectLayer::createMulti(&picked, 3));
    // The first tap opens the card, the next two pick both herbs and the fourth finds none left.
    for (int taps = 0; taps < 4; ++taps) press(cellOf(kHerb));
    EXPECT_FALSE(shows("關閉"));
    press(picture("100.010.1.png"));

    open(ItemSelectLayer::createMulti(&picked, 3));
    // The new dialog knows from the list that the herbs are used up and shows their cell dimmed.
    EXPECT_EQ(cellOf(kHerb)->getOpacity(), 150);
    for (int taps = 0; taps < 2; ++taps) press(cellOf(kHerb));
    for (int taps = 0; taps < 2; ++taps) press(cellOf(kRiceBall));
    shot("picker_multi");
    // Stock is left, but the two herbs and one rice ball already make the maximum of three.
    press(cellOf(kRiceBall));

    EXPECT_TRUE(shows("（最大選擇數 3 個）"));
    EXPECT_THAT(pickedIds(), ElementsAre(kHerb, kHerb, kRiceBall));
    // Picking takes nothing out of the storehouse: 2 + 5 are still there.
    EXPECT_EQ(QvDItem::getInstance()->getCountItemBox(), 7);
}

TEST_F(PickerTest, ARefusedPickTakesNothing) {
    // A maximum of 0 sets no limit, as the rice ball is picked all the same. The check turns down
    // the herb.
    open(ItemSelectLayer::createMulti(&picked, 0))->selectCheck = [](QvOItemBox* box) { return box->id != kHerb; };
    for (const int item : {kHerb, kHerb, kRiceBall, kRiceBall}) press(cellOf(item));
    EXPECT_THAT(pickedIds(), ElementsAre(kRiceBall));
}

TEST_F(PickerTest, TheFilterChangesTheListAndForgetsTheOpenCard) {
    const auto picker = open(make<ItemSelectLayer>());
    const auto toggle = [this](const std::string& frameName) {
        press(picture("100.015.61.png"));
        press(picture(frameName));
        shot("filter");
        press("確定");
    };
    press(cellOf(kRiceBall));
    toggle("100.012.1.png");
    EXPECT_EQ(cellOf(kHerb), nullptr);
    // The card of the rice ball was open before the filter changed. Had the picker remembered it,
    // this tap would pick and close the dialog.
    press(cellOf(kRiceBall));
    ASSERT_TRUE(picker->isRunning());

    toggle("100.012.2.png");
    EXPECT_EQ(picker->scrollMenuCount(), 0);
    // An empty list is no reason for the alert here, as the player can change the filter back.
    EXPECT_FALSE(shows("倉庫中沒有"));
    toggle("100.012.1.png");
    EXPECT_NE(cellOf(kHerb), nullptr);
}

TEST_F(PickerTest, WithNothingOfAFixedTypeItClosesAfterAnAlert) {
    ItemSelectLayer* seeds = make<ItemSelectLayer>();
    // Set before the dialog opens, because a fixed type takes away the filter button and decides
    // whether the alert comes.
    seeds->setFilter({QvMItem::ItemType::Seed});
    const auto picker = open(seeds);
    EXPECT_EQ(picture("100.015.61.png"), nullptr);
    EXPECT_TRUE(shows("倉庫中沒有"));
    shot("picker_empty");
    press("確定");
    EXPECT_FALSE(picker->isRunning());
    EXPECT_FALSE(hub->waiting);
}

TEST_F(PickerTest, TheNumberPickerReportsOnlyWhenConfirmedAndLeavesTheMinimumToItsCaller) {
    std::vector<int> reported;
    const auto openAt = [&](int value) {
        CountSelectLayer* dialog = make<CountSelectLayer>();
        // The value is copied, as the dialog may ask again after openAt() has returned.
        dialog->counterCallback = [value] {
            return CountSelectLayer::Counter{6, value, 9999990, 10, 1, "請設定價格。", "錢"};
        };
        dialog->selectCallback = [&](int number) { reported.push_back(number); };
        open(dialog);
    };
    openAt(1230);
    shot("number_picker");
    press("確定");
    openAt(50);
    press(picture("100.010.1.png"));
    openAt(0);
    press("確定");
    // Leaving by the close button reports nothing, so 50 is missing, while a confirmed 0 is passed
    // on for the caller to judge.
    EXPECT_THAT(reported, ElementsAre(1230, 0));
}

}  // namespace
