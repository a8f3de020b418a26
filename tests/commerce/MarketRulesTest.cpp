/*
 * Checks the market's and the barters' rules, and the market screens that rest on them. Most tests
 * run a table of cases straight through a rule function and compare the text it returns. The
 * screen tests prepare an answer or the stored data, add a layer to the hub, let it settle, and
 * then look for texts and pictures or press buttons by their labels. Player, items, equipment,
 * events and master data are singletons, so what a test sets there holds for the lines that follow
 * it.
 */
#include "commerce/market/MarketRules.h"

#include "commerce/exchange/ExchangeRules.h"
#include "commerce/market/MarketBuyListLayer.h"
#include "commerce/market/MarketHistoryLayer.h"
#include "commerce/market/MarketMylistLayer.h"
#include "commerce/market/MarketPutEquipLayer.h"
#include "data/master/QvMTrade.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDItem.h"
#include "flow/HubDialogTest.h"

namespace {

using MarketRules::Means;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kHerb = 101;
constexpr int kFestivalTag = 542;
constexpr int kWoodenSword = 1001;

class MarketRulesTest : public HubDialogTest {
protected:
    // Builds a listing of which "ms" pieces were put up and "s" are left: herbs(10, 2, 5) has sold
    // three.
    static RefPtr<QvOMarket> herbs(int price, int left, int listed) {
        const std::string text = Qv::format(R"({"i":%d,"m":%d,"s":%d,"ms":%d})", kHerb, price, left, listed);
        return QvOMarket::create(GoodsKind::Item, json::parse(text).get());
    }

    static RefPtr<QvOMarket> sword(int price, bool sold = false, int condition = 100) {
        // The plus turns the flag into the int that %d stands for: 1 for a sold piece, 0 for one
        // still on offer.
        const std::string text = Qv::format(R"({"i":%d,"m":%d,"d":%d,"c":%d})", kWoodenSword, price, +sold, condition);
        return QvOMarket::create(GoodsKind::Equip, json::parse(text).get());
    }

    static void setPlayer(const std::string& members) {
        QvDUser::getInstance()->setData(json::parse("{" + members + "}").get());
    }

    static std::vector<int> idsOf(const RecordList<QvMTrade>& trades) {
        std::vector<int> ids;
        for (const QvMTrade* trade : trades) ids.push_back(trade->id);
        return ids;
    }

    /// An empty expectation means no refusal.
    static void expectRefusal(const std::string& refusal, const std::string& expected) {
        // Handled apart because every string contains the empty one: HasSubstr would let an
        // unexpected refusal pass.
        if (expected.empty()) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_THAT(refusal, HasSubstr(expected));
        }
    }
};

TEST_F(MarketRulesTest, APurchaseNeedsStockThenMoneyThenRoom) {
    // The rows with full lack room as well, so a complaint about count or money there proves that
    // it is checked first. The limits themselves are allowed: 3 × 1,000 spends the bank of 3,000
    // exactly and 7 + 3 fills the 10 places, while 3 × 1,001 and 7 + 4 are refused.
    const Means roomy{.bank = 3000, .items = 7, .itemCapacity = 10, .pieces = 1, .pieceCapacity = 2};
    const Means full{.bank = 3000, .items = 10, .itemCapacity = 10, .pieces = 2, .pieceCapacity = 2};
    const struct {
        RefPtr<QvOMarket> listing;
        int count;
        Means means;
        const char* refusal;
    } cases[] = {
        {herbs(1000, 3, 3), 3, roomy, ""},
        {herbs(1000, 3, 3), 0, roomy, "選擇個數\n有誤。"},
        {herbs(1000, 3, 3), 4, full, "選擇個數\n有誤。"},
        {herbs(1001, 3, 3), 3, full, "錢不夠，\n無法購買。\n\n(金庫 3,000 錢)"},
        {herbs(1 << 30, 4, 4), 4, roomy, "錢不夠"},  // 0 in 32 bits
        {herbs(10, 4, 4), 4, roomy, "道具倉庫已滿。\n無法購買。\n\n(道具倉庫　7/10)"},
        {sword(3000), 1, roomy, ""},
        {sword(3001), 1, full, "錢不夠"},
        {sword(3000), 1, full, "裝備倉庫已滿。\n無法購買。\n\n(裝備倉庫　2/2)"},
    };
    for (const auto& each : cases) {
        expectRefusal(MarketRules::purchaseRefusal(*each.listing, each.count, each.means), each.refusal);
    }
}

TEST_F(MarketRulesTest, AListingNeedsGoodsThatMayBeSoldAPriceAndACount) {
    const QvMItem* herb = QvDMaster::findItem(kHerb);
    // Rows with several faults fix the order: goods, then price, then count. A price of 10 passes
    // and 9 does not. A piece of equipment is accepted with a count of 0, so the count matters for
    // items only.
    const struct {
        const QvMItem* item;
        RefPtr<QvOEquip> piece;
        int price;
        int count;
        const char* refusal;
    } cases[] = {
        {herb, nullptr, 10, 1, ""},
        {nullptr, nullptr, 0, 0, "請選擇\n要上架的道具。"},
        {herb, nullptr, 9, 0, "設定金額"},
        {herb, nullptr, 10, 0, "設定個數"},
        {QvDMaster::findItem(kFestivalTag), nullptr, 10, 1, "無法上架的道具"},
        {nullptr, sword(0)->equip, 10, 0, ""},
        {nullptr, sword(0, false, 99)->equip, 10, 0, "只有狀態為MAX"},
    };
    for (const auto& each : cases) {
        expectRefusal(MarketRules::listingRefusal(each.item, each.piece, each.price, each.count), each.refusal);
    }
    // Locked only after the table, which needs this same sword to be accepted.
    QvDMaster::findEquip(kWoodenSword)->marketLock = 1;
    expectRefusal(MarketRules::listingRefusal(nullptr, sword(0)->equip, 10, 0), "無法上架的裝備");

    // The dial offers no more than the storage holds, nor more than one listing may hold (20).
    for (const auto& [stored, most] : {std::pair{7, 7}, {25, 20}}) {
        QvDItem::getInstance()->setBox(json::parse(Qv::format(R"({"%d":%d})", kHerb, stored)).get());
        EXPECT_EQ(MarketRules::largestListing(*herb), most) << stored;
    }
}

TEST_F(MarketRulesTest, APayoutNeedsRoomForWhatIsLeftAndEvenForASoldPiece) {
    // Only what is left comes back to the storage: 8 + 2 fits into 10 places, 8 + 3 does not,
    // however many were sold. The sold sword is refused at 2/2 although no piece would return.
    const Means means{.items = 8, .itemCapacity = 10, .pieces = 2, .pieceCapacity = 2};
    EXPECT_EQ(MarketRules::payoutRefusal(*herbs(10, 2, 5), means), "");
    EXPECT_EQ(MarketRules::payoutRefusal(*herbs(10, 3, 5), means), "道具倉庫已滿。\n\n(道具倉庫　8/10)");
    EXPECT_EQ(MarketRules::payoutRefusal(*sword(10, true), means), "裝備倉庫已滿。\n\n(裝備倉庫　2/2)");
}

TEST_F(MarketRulesTest, ThePayoutReportFollowsWhatTheServerFound) {
    // "asked" is the listing as the player saw it and "settled" as the server found it. The count
    // sold comes from the latter: with 4 seen but 2 of 5 left, the report says 3. Where nothing
    // seemed sold but something was, it says that the goods were bought meanwhile.
    const struct {
        RefPtr<QvOMarket> asked;
        RefPtr<QvOMarket> settled;
        bool withdrawn;
        const char* report;
    } cases[] = {
        {herbs(1000, 4, 5), herbs(1000, 2, 5), false,
         "」3個\n\n結算完成。\n\n營業額 2,850 錢\n\n剩餘 2個\n商品已下架。"},
        {herbs(10, 0, 3), herbs(10, 0, 3), false, "」3個\n\n結算完成。\n\n營業額 29 錢"},
        {sword(900, true), sword(900, true), false, "」\n\n結算完成。\n\n營業額 855 錢"},
        {herbs(10, 5, 5), herbs(10, 5, 5), true, "」\n\n商品已下架。"},
        {herbs(10, 5, 5), herbs(10, 4, 5), false,
         "」\n\n商品已經 1個 被買走\n因此將進行結算。\n\n收入 10 錢\n\n剩餘 4個\n商品已下架。"},
        {sword(900), sword(900, true), false, "」\n\n商品已經被買走\n因此將進行結算。\n\n收入 855 錢"},
    };
    for (const auto& each : cases) {
        // The whole text is compared, unlike the refusals; each expected report begins with the
        // bracket that closes the name.
        EXPECT_EQ(MarketRules::payoutReport(*each.asked, *each.settled, each.withdrawn),
                  "「" + each.asked->master->name + each.report);
    }
}

TEST_F(MarketRulesTest, AListingWithoutAMasterMakesNoRow) {
    // The herbs beside the unknown 77777 show that the list was built at all; without them, the
    // missing 9/9 row would prove nothing.
    answerWith(R"("mi":[{"x":"1","i":77777,"s":9,"ms":9},{"x":"2","i":101,"s":2,"ms":5}],"me":[{"x":"3","i":77777}])");
    hub->addMainLayer(make<MarketMylistLayer>());
    settle();
    EXPECT_TRUE(shows("存貨 2/5 個"));
    EXPECT_FALSE(shows("存貨 9/9 個"));
}

TEST_F(MarketRulesTest, MyListingsKeepTheListThatAnAnswerLeavesOut) {
    QvDParam::getInstance()->setData(json::parse(R"([{"k":11,"v":100}])").get());
    answerWith(R"("mi":[{"x":"1","i":101,"m":50,"s":2,"ms":2}],"me":[{"x":"2","i":1001,"m":300}])");
    hub->addMainLayer(make<MarketMylistLayer>());
    settle();
    // These stop the test if a row is missing, since the later check that the herbs are gone would
    // then pass for nothing.
    ASSERT_TRUE(shows("存貨 2/2 個"));
    ASSERT_TRUE(shows("價格 300 錢"));

    // The herbs are withdrawn, and the answer holds the emptied list of items but no list of equipment.
    answerWith(R"("mi":[],"mip":{"x":"1","i":101,"m":50,"s":2,"ms":2})", ResultCode::ListingWithdrawn);
    press("存貨 2/2 個");
    press("取消上架");
    press("確定");
    // The first confirmation has sent the payout; the next one comes after its answer.
    EXPECT_EQ(requests.back().path, "Market/payout");
    press("確定");
    EXPECT_FALSE(shows("存貨 2/2 個"));
    EXPECT_TRUE(shows("價格 300 錢"));
}

TEST_F(MarketRulesTest, ThePedlarSaysSoWhenThereIsNothingToList) {
    const struct {
        RefPtr<MainLayers> screen;
        const char* line;
    } cases[] = {
        {make<MarketBuyListLayer>(GoodsKind::Item), "現在好像沒有人賣這個"},
        {make<MarketHistoryLayer>(), "好像賣得不是很好"},
        {make<MarketPutEquipLayer>(), "沒有可以賣的裝備"},
    };
    int number = 0;
    for (const auto& each : cases) {
        hub->addMainLayer(each.screen);
        settle();
        runSeconds(2);
        EXPECT_TRUE(shows(each.line)) << each.line;
        EXPECT_NE(picture("100.015.70.png"), nullptr) << each.line;
        // This picture must be absent when there is nothing at all, whereas the next test expects
        // it when pieces exist but none can be listed.
        EXPECT_EQ(picture("105/201.pvr.ccz"), nullptr) << each.line;
        shot(Qv::format("market_empty_%d", ++number));
    }
}

TEST_F(MarketRulesTest, ThePedlarSeesNothingToListWhenEveryPieceIsCarriedOrLocked) {
    constexpr int kBambooSpear = 1002;
    QvDEquip* equipment = QvDEquip::getInstance();
    equipment->setData(
        json::parse(Qv::format(R"([{"x":1,"i":%d,"c":100},{"x":2,"i":%d,"c":100}])", kWoodenSword, kBambooSpear))
            .get());
    // Leaves piece 1 as the only one carried, while piece 2 is barred by its lock. Both are at
    // condition 100, so that condition is not what keeps them off the list.
    equipment->clearHavingEquip();
    equipment->addHavingEquip(equipment->getEquipWithID(1));
    QvDMaster::findEquip(kBambooSpear)->marketLock = 1;

    hub->addMainLayer(make<MarketPutEquipLayer>());
    settle();
    runSeconds(2);
    EXPECT_TRUE(shows("沒有可以賣的裝備"));
    EXPECT_NE(picture("105/201.pvr.ccz"), nullptr);
}

TEST_F(MarketRulesTest, BartersAreListedByChapterOrInTheOrderOfTheirEvents) {
    setPlayer(R"("g":2)");
    EXPECT_THAT(idsOf(ExchangeRules::standingTrades()), ElementsAre(6, 7, 8, 1, 2, 3, 4, 5));

    // Among them a recipe, a barter of a later chapter and an unknown trade.
    QvDEvent::getInstance()->setTradeEvent(
        json::parse(R"([{"x":203},{"x":101},{"x":9},{"x":7777},{"x":1},{"x":203}])").get());
    // The event's own order and its repeats are kept: of six entries 203, 1 and 203 remain,
    // neither sorted nor made unique.
    EXPECT_THAT(idsOf(ExchangeRules::eventTrades()), ElementsAre(203, 1, 203));
}

TEST_F(MarketRulesTest, ABarterNeedsTheFeeAndThenEveryMaterial) {
    const QvMTrade& featherForHerbAndBamboo = *QvDMaster::findTrade(3);
    // With 99 in the bank and an empty storage only the missing 1 is named, so the fee comes
    // first. Once it is covered, all the missing materials are named together, without those
    // already held.
    const struct {
        int bank;
        const char* storage;
        const char* refusal;
    } cases[] = {
        {100, R"({"101":1,"501":1})", ""},
        {99, "{}", "交換還需要\n1錢。"},
        {100, "{}", "交換需要的\n「草藥 ×1」\n「青竹 ×1」\n不夠。"},
        {100, R"({"101":1})", "交換需要的\n「青竹 ×1」\n不夠。"},
    };
    for (const auto& each : cases) {
        // The rule is given only the trade and reads the bank and the storage from the singletons,
        // so each row has to set both.
        setPlayer(Qv::format(R"("b":%d)", each.bank));
        QvDItem::getInstance()->setBox(json::parse(each.storage).get());
        expectRefusal(ExchangeRules::barterRefusal(featherForHerbAndBamboo), each.refusal);
    }
}

}  // namespace
