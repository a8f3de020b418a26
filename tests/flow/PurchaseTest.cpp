/*
 * Checks that a paid receipt is neither lost nor sent twice while shops open, fail and close, and
 * that an advert's reward holds the shop until it is answered. Purchases come in through
 * QvPurchase::finish; the shop on the hub sends their receipts one after another, and those not
 * yet credited stay in KeptReceipts for a later shop. The advert tests call the shop's own
 * callbacks in the order start, rewarded, closed.
 */
#include "flow/HubDialogTest.h"
#include "flow/purchase/KeptReceipts.h"
#include "flow/purchase/QvPurchaseLayer.h"

using testing::ElementsAre;

namespace {

using FinishCode = QvPurchase::FinishCode;

class PurchaseTest : public HubDialogTest {
protected:
    RefPtr<QvPurchaseLayer> openShop() {
        hub->showPurchasePoint();
        settle();
        // Drops what opening the shop has sent, so that the tests count only their own requests.
        requests.clear();
        return findAll<QvPurchaseLayer>(hub).at(0);
    }

    static void deliver(const std::string& receipt) {
        QvPurchase::getInstance()->finish(FinishCode::Success, receipt, "signed " + receipt);
    }

    // Takes one value from each request, whether it has the key or not, so a match on the whole
    // list also proves that no other request went out.
    std::vector<std::string> sent(const std::string& key) const {
        std::vector<std::string> values;
        for (const Request& request : requests)
            values.push_back(json::getString(json::parse(request.params).get(), key));
        return values;
    }
};

// Both shops draw from one sheet, so the frame may go only when the last of them leaves.
TEST_F(PurchaseTest, AShopThatLeavesKeepsTheSheetOfTheShopThatStays) {
    const auto leaving = openShop();
    hub->showPurchasePoint();
    settle();
    leaving->removeFromParent();
    EXPECT_TRUE(frames::has("120.100.10.png"));
    findAll<QvPurchaseLayer>(hub).at(0)->removeFromParent();
    EXPECT_FALSE(frames::has("120.100.10.png"));
}

TEST_F(PurchaseTest, SuccessesThatArriveTogetherAreCreditedInTurn) {
    openShop();
    // Four deliveries make three requests, as the second "a" is already known. The quotes in {"b"}
    // check that a receipt is escaped on its way into the parameters.
    for (const char* receipt : {"a", "{\"b\"}", "a", "c"}) deliver(receipt);
    for (int round = 0; round < 3; ++round) settle();
    EXPECT_THAT(sent("receipt"), ElementsAre("a", "{\"b\"}", "c"));
    EXPECT_THAT(sent("signature"), ElementsAre("signed a", "signed {\"b\"}", "signed c"));
    EXPECT_FALSE(QvPurchase::checkRestore());
}

TEST_F(PurchaseTest, AFailureKeepsEveryReceiptAndSoDoesASuccessAfterTheShopHasGone) {
    const auto shop = openShop();
    spoil = Spoil::Drop;
    deliver("a");
    deliver("b");
    settle();
    press("確定");
    EXPECT_FALSE(shop->isRunning());
    // No shop is running now, so "c" can only be kept. The reward that reaches the closed shop
    // must send nothing either.
    deliver("c");
    shop->onAdRewarded();
    settle();

    EXPECT_THAT(sent("receipt"), ElementsAre("a"));
    EXPECT_EQ(KeptReceipts::all().size(), 3u);
    // Removal takes the oldest receipt: "a" goes, and "b" moves up with its own signature.
    QvPurchase::removeReceipt();
    EXPECT_EQ(QvPurchase::getSignature(), "signed b");
}

TEST_F(PurchaseTest, AKeptEntryWithoutAReceiptIsDroppedAndHoldsUpNone) {
    KeptReceipts::add({"a", "signed a"});
    // Of these seven entries only "b" and "c" have a usable receipt. "a" is kept apart from this
    // file, so overwriting the file does not lose it, and it is still sent first.
    Qv::saveFile("later_receipts", R"([{"receipt":"b","signature":"signed b"},1,{"receipt":7},{"signature":"x"},)"
                                   R"({"receipt":""},[{"receipt":"x"}],{"receipt":"c","signature":"signed c"}])");
    openShop();
    EXPECT_TRUE(shows("有被中斷的購買"));
    press("確定");
    for (int round = 0; round < 3; ++round) settle();
    EXPECT_THAT(sent("receipt"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(sent("signature"), ElementsAre("signed a", "signed b", "signed c"));
    EXPECT_FALSE(QvPurchase::checkRestore());

    Qv::saveFile("later_receipts", " [1]");
    EXPECT_TRUE(KeptReceipts::all().empty());
    // A file with nothing usable in it must not stop a new receipt from being kept.
    KeptReceipts::add({"d", "signed d"});
    EXPECT_EQ(KeptReceipts::oldest().receipt, "d");
}

TEST_F(PurchaseTest, TheShopWaitsForTheRewardAfterTheAdvertHasClosed) {
    const auto shop = openShop();
    shop->onAdStart();
    shop->onAdRewarded();
    shop->onAdClosed();
    // The advert has closed but the reward's answer is still due, so the loading sign has to stay
    // until the settle below.
    EXPECT_NE(shop->getChildByTag(Tag::Loading), nullptr);
    settle();
    EXPECT_EQ(shop->getChildByTag(Tag::Loading), nullptr);
    EXPECT_TRUE(shows("獲取小判成功"));
}

TEST_F(PurchaseTest, TheShopCannotBeClosedBeforeTheAdvertsRewardHasAnswered) {
    const auto shop = openShop();
    const Sprite* close = picture("100.010.1.png");
    // The advert has been asked for, but has not begun yet.
    shop->startAd();
    press(close);
    EXPECT_TRUE(shop->isRunning());

    // A lost answer must release the shop too: the loading sign goes, and the close button that
    // did nothing before now works.
    spoil = Spoil::Drop;
    shop->onAdStart();
    shop->onAdRewarded();
    shop->onAdClosed();
    settle();
    EXPECT_TRUE(shows("發生網絡錯誤"));
    EXPECT_EQ(shop->getChildByTag(Tag::Loading), nullptr);
    press("確定");
    press(close);
    EXPECT_FALSE(shop->isRunning());
}

}  // namespace
