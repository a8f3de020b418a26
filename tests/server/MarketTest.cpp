#include "server/ServerTest.h"

namespace server {
namespace {

class Market : public ServerTest {
protected:
    static constexpr int kItem = 3;
    static constexpr int kEquipment = 4;

    Market() { arrange({{"bank", 0}}); }

    /// Lists herbs and gives the order for some of them.
    Json listHerbs(int price, int stock, int count) {
        ok("market/put_item", {{"item", kHerb}, {"money", price}, {"stock", stock}});
        return {{"type", kItem}, {"id", ok("market/get_mylist")["mi"].back()["x"]}, {"count", count}};
    }
};

TEST_F(Market, GoodsAndMoneyAddUpOnBothSides) {
    Device buyer = join("veteran");
    const Player before = world->player(buyer.id);
    const Json order = listHerbs(330, 5, 3);
    refused(status::kOwnListing, "market/buy", order);
    EXPECT_EQ(call(buyer, "market/payout", order)["stat"], status::kBadRequest);

    const Json bought = call(buyer, "market/buy", order);
    EXPECT_EQ(bought["u"]["b"], before.bank - 990);
    EXPECT_EQ(bought["ib"]["101"], before.storage(kHerb) + 3);
    EXPECT_EQ(call(buyer, "market/buy", order)["stat"], status::kStockShort);
    EXPECT_EQ(ok("market/history")["ml"][0]["x"], std::to_string(buyer.id));

    const Json settled = ok("market/payout", order);
    EXPECT_EQ(settled["u"]["b"], 990 - 49);
    EXPECT_EQ(settled["ib"]["101"], before.storage(kHerb) - 3);
    EXPECT_EQ(settled["mip"]["s"], 2);
    refused(status::kBadRequest, "market/payout", order);
    EXPECT_EQ(call(buyer, "market/buy", order)["stat"], status::kListingGone);
}

TEST_F(Market, APieceKeepsItsCharmsAndIsSoldOnce) {
    Device first = join("veteran");
    Device second = join("veteran");
    const auto list = [this](const Json& serial) {
        ok("market/put_equip", {{"id", serial}, {"money", 5000}});
        return Json{{"type", kEquipment}, {"id", ok("market/get_mylist")["me"].back()["x"]}, {"count", 1}};
    };
    const Piece piece = stored().piece(4);
    const Json withdrawn = call(me, "market/payout", list(piece.serial));
    EXPECT_EQ(withdrawn["stat"], status::kListingWithdrawn);

    const Json order = list(withdrawn["e"]["x"]);
    const Json bought = call(first, "market/buy", order)["e"];
    EXPECT_EQ(bought["o"], Json(piece.charms));
    EXPECT_EQ(bought["v"], piece.plus);
    EXPECT_EQ(call(second, "market/buy", order)["stat"], status::kListingGone);
    const Json settled = ok("market/payout", order);
    EXPECT_EQ(settled["u"]["b"], 4750);
    EXPECT_FALSE(settled.contains("e"));
}

TEST_F(Market, ATotalNeverWrapsIntoAnAffordableAmount) {
    Json order = listHerbs(9'999'990, 1, 430);
    // 430 at this price are 5,028,404 modulo 2^32. No player could list so many.
    world->database.run("UPDATE listings SET stock = 430, listed = 430 WHERE id = ?", {text(order, "id")});
    me = join("veteran");
    arrange({{"bank", 999'999'999}, {"params", {{"11", 9999}}}});
    refused(status::kAgainstRules, "market/buy", order);
}

TEST_F(Market, SamplePlayersSellAndBuyOnlyAtFairPrices) {
    const Json fair = listHerbs(100, 2, 0);
    const Json dear = listHerbs(110, 2, 0);
    EXPECT_GT(ok("market/get_list", {{"type", kItem}, {"item", kHerb}})["md"].size(), 2U);
    clientTime += 10 * kMinute;
    ok("market/get_mylist");
    EXPECT_EQ(ok("market/payout", fair)["u"]["b"], 190);
    EXPECT_EQ(call(me, "market/payout", dear)["stat"], status::kListingWithdrawn);
}

}  // namespace
}  // namespace server
