/*
 * Plays the village side of the game against a real World through wire-format requests, and
 * compares the answers with the player that is stored afterwards. A case usually arranges the
 * veteran's state through the test control, calls a path with ok or refused, and then reads the
 * answer's short keys or stored(). Fees and yields mostly come from the content through tariff and
 * row, while plain sums are written out. Calls build on each other, since each changes the stored
 * player that the next one meets.
 */
#include "server/ServerTest.h"
#include "server/game/Belongings.h"

namespace server {
namespace {

using Village = ServerTest;

// Ids from the sample content. The seed is looked up in "crop" by its "seed" key, the two pieces
// in "equip" by their id.
constexpr int kHerbSeed = 601;
constexpr int kSickle = 1003;
constexpr int kIronSword = 1004;
// Leap days are left out, so this is 7300 days. The test needs only to be past the end of the
// periods, not on an exact date.
constexpr Time kTwentyYears = 20 * 365 * kDay;

// Builds one entry for the "equipment" list of an arranged state. The serial and id are written
// over `more`, so they win if it holds the same keys.
Json piece(int serial, int id, Json more = Json::object()) {
    more.update({{"serial", serial}, {"id", id}});
    return more;
}

// Each row puts the player into a state, sends one request and expects its code. Many rows stand
// just past a limit, such as paying in 6 money with 5 in hand, or a name of eleven characters.
TEST_F(Village, RefusalsChangeNothing) {
    // State and params are JSON text. A row without a code expects kAgainstRules, so only the
    // other refusals name theirs.
    struct Case {
        const char* state;
        const char* path;
        const char* params;
        int code = status::kAgainstRules;
    };
    // An order without "set" is used here to read the player, who is kept whole as the starting
    // point of every row.
    const Json start = control("state", {{"id", me.id}});
    for (const Case& test : std::initializer_list<Case>{
             {R"({"money":5})", "home/bank_in", R"({"money":6})"},
             {"{}", "home/bank_in", R"({"money":-5})", status::kBadRequest},
             {R"({"money":9999999})", "home/bank_out", R"({"money":1})"},
             {R"({"run":{"quest":9,"requestCode":"x"}})", "home/bank_in", R"({"money":1})"},
             {R"({"run":{"quest":9,"requestCode":"x"}})", "item/box_set", R"({"item_in":[101]})"},
             {R"({"run":{"quest":9,"requestCode":"x","equipment":[2]}})", "equip/repair", R"({"id":2})"},
             {R"({"bank":0})", "home/bath_time", "{}"},
             {"{}", "home/rename", R"({"user":"一二三四五六七八九十一"})", status::kBadRequest},
             {"{}", "home/set_profile", R"({"figure":204})"},
             {"{}", "home/send_greet", R"({"id":"200000001","stamp":26})"},
             {R"({"lastGreeted":200000001})", "home/send_greet", R"({"id":"200000001","stamp":10})", 301},
             {R"({"params":{"10":10}})", "item/box_set", R"({"item_in":[101]})"},
             {R"({"params":{"11":1}})", "item/box_set", R"({"item_out":[101]})"},
             {"{}", "item/box_set", R"({"item_out":[101,101,101]})"},
             {"{}", "item/box_set", R"({"item_in":[531]})"},
             {"{}", "item/box_use", R"({"item":201})"},
             {R"({"bank":0})", "equip/levelup", R"({"id":1})"},
             {R"({"storage":{"511":null}})", "equip/levelup", R"({"id":1})"},
             {"{}", "equip/levelup", R"({"id":5})"},
             {"{}", "equip/mix", R"({"id":4,"mix":4})"},
             {"{}", "equip/mix", R"({"id":4,"mix":8})"},
             {"{}", "equip/mix", R"({"id":4,"mix":11})"},
             {"{}", "equip/mix", R"({"id":1,"mix":3})"},
             {R"({"params":{"11":1}})", "equip/recycle", R"({"id":1})"},
             {"{}", "helper/eat", R"({"id":1,"item":[101]})"},
             {R"({"storage":{"101":1}})", "helper/eat", R"({"id":2,"item":[101,101]})"},
             {R"({"run":{"quest":9,"requestCode":"x","helper":2}})", "helper/eat", R"({"id":2,"item":[101]})"},
             {"{}", "farm/set", R"({"id":2,"item":601})"},
             {"{}", "farm/set", R"({"id":5,"item":601})", status::kBadRequest},
             {"{}", "farm/crop", R"({"id":2})"},
             {"{}", "farm/crop", R"({"id":4})"},
             {R"({"paidKoban":0,"freeKoban":1})", "farm/crop_early", R"({"id":3})"},
             {R"({"paidKoban":0})", "point/gacha", R"({"id":6,"count":1})"},
             {R"({"souls":99})", "point/gacha", R"({"id":4,"count":10})"},
             {"{}", "point/gacha", R"({"id":5,"count":10})", status::kBadRequest},
             {R"({"params":{"10":30}})", "point/buy", R"({"id":10})"},
             {R"({"params":{"1101":3}})", "point/buy", R"({"id":102})"},
             {R"({"storage":{"502":1}})", "trade/go", R"({"trade":104})"},
             {R"({"params":{"20":1}})", "trade/go", R"({"trade":104})"},
             {R"({"chapter":1})", "trade/go", R"({"trade":6})"},
             {"{}", "trade/sell_item", R"({"item":[101,542]})"},
             {"{}", "trade/prove", R"({"item":101})"},
             {R"({"params":{"11":1}})", "present/receive_p", R"({"ids":["2","3"]})"},
             {"{}", "present/receive_p", R"({"ids":["2","2"]})", status::kPresentExpired},
             {"{}", "mission/check", R"({"id":2})", status::kMissionUnfinished},
             {"{}", "friend/search", R"({"id":"123456789"})", status::kUnknownPlayer},
             {"{}", "friend/approve", R"({"id":"200000008"})", status::kFriendListFull},
             {R"({"params":{"40":3}})", "friend/approve", R"({"id":"200000006"})", status::kFriendshipChanged},
             {"{}", "market/put_item", R"({"item":531,"money":10,"stock":1})"},
             {"{}", "market/put_equip", R"({"id":2,"money":10})"},
             {R"({"params":{"41":2}})", "market/put_item", R"({"item":101,"money":10,"stock":1})", 302},
         }) {
        // Adds the row's state to a failure message, as the line number is the same for all rows.
        SCOPED_TRACE(test.state);
        // Every row starts from the same player. Otherwise a run, an empty bank or a full list
        // left by one row could cause the refusal that the next row expects for another reason.
        world->save(start.get<Player>());
        arrange(Json::parse(test.state));
        refused(test.code, test.path, Json::parse(test.params));
    }
}

TEST_F(Village, MoneyAndItemsMoveWithoutLoss) {
    // The null empties the storage first, so that the second order leaves three herbs and nothing
    // else. The exact comparisons of "ib" below depend on that.
    arrange({{"money", 100}, {"bank", 1000}, {"bag", {201}}, {"storage", nullptr}});
    arrange({{"storage", {{"101", 3}}}, {"mob", {{"hp", 1}}}});
    ok("home/bank_in", {{"money", 30}});
    // In hand: 100 - 30 + 500 = 570. The bank is left with 1000 + 30 - 500 = 530, which the sale
    // at the end starts from.
    EXPECT_EQ(ok("home/bank_out", {{"money", 500}})["u"]["m"], 570);

    // One herb goes to the bag and item 201 comes back, so the storage goes from three herbs to
    // two herbs and one 201.
    const Json moved = ok("item/box_set", {{"item_in", {kHerb}}, {"item_out", {201}}});
    EXPECT_EQ(moved["i"], Json({kHerb}));
    EXPECT_EQ(moved["ib"], Json({{"101", 2}, {"201", 1}}));
    // The herb is taken from the storage and not from the bag: two become one. That is why selling
    // one herb and one 201 then leaves the storage empty.
    EXPECT_EQ(ok("item/box_use", {{"item", kHerb}})["m"]["h"], 1 + number(world->content.row("item", kHerb), "v"));

    const Json sold = ok("trade/sell_item", {{"item", {kHerb, 201}}});
    EXPECT_EQ(sold["ib"], Json::object());
    EXPECT_EQ(sold["u"]["b"], 530 + tariff(Tariff::SalePrice, "item", kHerb) + tariff(Tariff::SalePrice, "item", 201));
}

TEST_F(Village, WhatAFullBankCannotHoldWaitsAsAPresent) {
    // Adds up money wherever it can be: in hand, in the bank and in presents still waiting. Moving
    // it between these must leave the sum as it was, so a loss or a doubling shows.
    const auto wealth = [this] {
        const Player player = stored();
        int64_t total = player.money + player.bank;
        for (const Present& present : player.presents)
            total += present.goods.t == GoodsKind::Money ? present.goods.v : 0;
        return total;
    };
    // The bank has room for 30 of the 100 paid in. The other 70 must wait in a present.
    arrange({{"money", 100}, {"bank", kLargestBalance - 30}});
    const int64_t before = wealth();
    EXPECT_EQ(ok("home/bank_in", {{"money", 100}})["u"]["b"], kLargestBalance);
    // Takes the last present, the one with the 70, while the bank is still full. Wherever the
    // money lands, the total has to stay the same.
    ok("present/receive_p", {{"ids", {std::to_string(stored().presents.back().id)}}});
    EXPECT_EQ(wealth(), before);

    // Here wealth does grow, by the price of two herbs, although the bank cannot take any of it.
    ok("trade/sell_item", {{"item", {kHerb, kHerb}}});
    const Json sold = ok("market/get_mylist")["me"][0];
    ok("market/payout", {{"type", 4}, {"id", sold["x"]}});
    // The market pays out 95 parts in 100, rounded down: a price of 130 would bring 123. The
    // payout also has to get past the full bank.
    EXPECT_EQ(wealth(), before + 2 * tariff(Tariff::SalePrice, "item", kHerb) + number(sold, "m") * 95 / 100);
    EXPECT_EQ(stored().bank, kLargestBalance);
}

TEST_F(Village, BathOfferingAndAppraisalTakeTheirPrice) {
    constexpr int kBundle = 901;
    // Helper 2 is given with no experience, so "e" below is just what the two herbs bring. The
    // storage is emptied before it is filled, as in the test of money and items.
    arrange({{"bank", 1000}, {"mob", {{"hp", 1}}}, {"storage", nullptr}, {"helpers", {{{"id", 2}}}}});
    arrange({{"storage", {{"101", 2}, {"901", 1}}}});
    EXPECT_GT(ok("home/bath_time")["m"]["h"], 1);
    EXPECT_EQ(ok("helper/eat", {{"id", 2}, {"item", {kHerb, kHerb}}})["h"]["e"],
              2 * tariff(Tariff::HelperExp, "item", kHerb));

    // The herbs are eaten and the bundle is used up, so the storage holds exactly what the
    // appraisal gave. The test takes that item from the answer instead of expecting a certain one;
    // dump turns its number into the key used in "ib".
    const Json appraised = ok("trade/prove", {{"item", kBundle}});
    EXPECT_EQ(appraised["ib"], Json({{appraised["pr"]["k"].dump(), appraised["pr"]["v"]}}));
    // Only the bath and the appraisal cost money; feeding the helper does not.
    EXPECT_EQ(appraised["u"]["b"],
              1000 - world->content.value(constant::kBathFee) - tariff(Tariff::AppraisalFee, "item", kBundle));
}

TEST_F(Village, TheSmithyChargesWhatTheScreensShow) {
    // A condition of 40 gives the repair something to do, and the single piece makes it easy to
    // see what is left at the end.
    arrange({{"bank", 10000}, {"equipment", {piece(1, kIronSword, {{"condition", 40}})}}});
    const int stone = tariff(Tariff::EnhanceMaterial, "equip", kIronSword);
    const int stones = stored().storage(stone);
    EXPECT_EQ(ok("equip/repair", {{"id", 1}})["e"]["c"], 100);
    EXPECT_EQ(ok("equip/levelup", {{"id", 1}})["e"]["v"], 1);
    EXPECT_EQ(stored().storage(stone), stones - 1);

    const Json made = ok("trade/go", {{"trade", 104}});
    EXPECT_EQ(made["e"]["i"], kSickle);
    // Repair, enhancement and crafting are each charged once, and all three come from the bank.
    EXPECT_EQ(made["u"]["b"], 10000 - tariff(Tariff::RepairFee, "equip", kIronSword) -
                                  tariff(Tariff::EnhanceFee, "equip", kIronSword) -
                                  number(world->content.row("trade", 104, "x"), "m"));

    // The sickle is made with a charm of its own. Mixing moves that charm to the sword and uses
    // the sickle up, so that recycling the sword afterwards leaves no equipment at all.
    const Json charm = world->content.row("equip", kSickle)["o"];
    EXPECT_EQ(ok("equip/mix", {{"id", 1}, {"mix", made["e"]["x"]}})["e"]["o"], Json::array({charm}));
    EXPECT_TRUE(ok("equip/reject", {{"id", 1}, {"option", charm}})["e"]["o"].empty());
    EXPECT_EQ(ok("equip/recycle", {{"id", 1}})["g"]["k"], tariff(Tariff::RecycleItem, "equip", kIronSword));
    EXPECT_TRUE(stored().equipment.empty());
    // The device remembers carried pieces by serial, so none is used twice.
    EXPECT_GT(ok("trade/go", {{"trade", 104}})["e"]["x"], made["e"]["x"]);
}

TEST_F(Village, AnEnhancementCanFailButNeverPassesTheLimit) {
    const int limit = number(world->content.row("equip", kIronSword), "mv");
    // One stone for each of the forty attempts.
    arrange({{"storage", {{"511", 40}}}});
    std::set<int> changes;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Puts the piece back to one below its limit each time. A success then has room for
        // exactly 1, and a larger rise would pass the limit.
        arrange({{"equipment", {piece(1, kIronSword, {{"plus", limit - 1}})}}});
        changes.insert(ok("equip/levelup", {{"id", 1}})["v"].get<int>());
    }
    // The set must hold both results, so the attempts have to include a success as well as a
    // failure, and nothing else.
    EXPECT_EQ(changes, std::set({0, 1}));
}

TEST_F(Village, CropsGrowByTheServersClockOrForKoban) {
    const Json& crop = world->content.row("crop", kHerbSeed, "seed");
    const int herbs = stored().storage(kHerb);
    // Plot 4 is the fourth entry, index 3. Right after planting, "t" is the whole growing time.
    EXPECT_EQ(ok("farm/set", {{"id", 4}, {"item", kHerbSeed}})["f"][3]["t"], crop["seconds"]);
    // Moves on by exactly the growing time, so the harvest is taken at the first moment it is due.
    clientTime += number(crop, "seconds");
    EXPECT_EQ(ok("farm/crop", {{"id", 4}})["f"][3]["si"], 0);
    EXPECT_EQ(stored().storage(kHerb), herbs + number(crop, "count"));

    // One koban for each block that has been started; the free ones go first.
    const Time block = world->content.value(constant::kMinutesPerKoban) * kMinute;
    // Plants a crop in the past so that the given time is still left, then harvests it early. If
    // it grew for 3600 seconds and 600 were to be left, it would have been planted 3000 seconds
    // ago.
    const auto harvestWith = [this](Time secondsLeft) {
        const Time planted = clientTime - number(world->content.row("crop", 604, "seed"), "seconds") + secondsLeft;
        arrange({{"plots", {{{"seed", 604}, {"planted", planted}}}}});
        return ok("farm/crop_early", {{"id", 1}})["u"];
    };
    arrange({{"freeKoban", 1}, {"paidKoban", 50}});
    // Two full blocks and 5 seconds make three started blocks, so 3 koban: the free one and 2 paid
    // ones, 50 - 2 = 48.
    const Json user = harvestWith(2 * block + 5);
    EXPECT_EQ(user["pf"], 0);
    EXPECT_EQ(user["p"], 48);
    // One second into the third block is not charged, so this costs 2. No free koban is left, and
    // 48 - 2 = 46.
    EXPECT_EQ(harvestWith(2 * block + 1)["p"], 46) << "the screen may be a second ahead, and have named 2";
    ok("point/add_farm");
    EXPECT_EQ(ok("farm/get")["f"].size(), 5U);
}

TEST_F(Village, DrawsCostWhatTheButtonsSay) {
    // Without paid koban the draws must be paid from the free ones, and without presents the count
    // below is that of the draw alone.
    arrange({{"freeKoban", 100}, {"paidKoban", 0}, {"presents", Json::array()}});
    // Ten draws cost 50 here and bring eleven prizes, all of them stored as presents. The ten
    // draws of id 3 then take 30 more, from 50 down to 20.
    const Json fixedPrice = ok("point/gacha", {{"id", 2}, {"count", 10}});
    EXPECT_EQ(fixedPrice["u"]["pf"], 50);
    EXPECT_EQ(fixedPrice["g"].size(), 11U);
    EXPECT_EQ(stored().presents.size(), 11U);
    EXPECT_EQ(ok("point/gacha", {{"id", 3}, {"count", 10}})["u"]["pf"], 20);
    EXPECT_FALSE(ok("point/master_gacha")["pg"][0].contains("odds"));

    // From here on, ok and stored speak for the new player. Draw 1 answers with a prize both
    // times, yet only one present is stored in the end.
    me = join("new");
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ok("point/gacha", {{"id", 1}, {"count", 1}})["g"].size(), 1U);
    EXPECT_EQ(stored().presents.size(), 1U);
}

TEST_F(Village, PresentsOfEveryKindArriveAndSparesBecomeItems) {
    const Player before = stored();
    Json ids;
    // The answer is held by the loop's own variable, because a reference into a temporary would
    // dangle while the loop runs. `ids` starts as null and becomes an array with the first
    // push_back.
    for (const Json presents = ok("present/get"); const Json& present : presents["pp"]) ids.push_back(present["x"]);
    const Json answer = ok("present/receive_p", {{"ids", ids}});
    const Player after = stored();

    EXPECT_EQ(after.params(param::kMostFriends), before.params(param::kMostFriends) + 5);
    EXPECT_EQ(after.bank, before.bank + 3000);
    EXPECT_EQ(after.freeKoban, before.freeKoban + 5);
    EXPECT_EQ(answer["e"].size(), 1U);
    EXPECT_EQ(answer["h"].size(), 1U);
    EXPECT_EQ(after.collectibles.size(), before.collectibles.size() + 1);
    EXPECT_EQ(after.storage.total(), before.storage.total() + 2 + 2);
    // The eighth present is a spare helper, and is answered as the item that the tariff names for
    // it.
    EXPECT_EQ(answer["pr"][7]["k"], tariff(Tariff::SpareHelperItem, "helper", 1));
    EXPECT_TRUE(after.presents.empty());

    // A gift can be taken once. The second try finds it gone, which counts as expired.
    ok("present/receive_g", {{"ids", {1}}});
    refused(status::kPresentExpired, "present/receive_g", {{"ids", {1}}});
}

TEST_F(Village, DailyThingsComeOnceADay) {
    // The second round shows that the daily limits open again, and that they hold on that day too.
    for (int day = 1; day <= 2; ++day) {
        // Keeps the presents of the day before out of the count of 2 below.
        arrange({{"presents", Json::array()}});
        EXPECT_TRUE(ok("auth/start").contains("lb"));
        EXPECT_FALSE(ok("home/get_bonus").contains("lb"));
        ok("mission/check", {{"id", 1}});
        refused(status::kMissionClaimed, "mission/check", {{"id", 1}});
        EXPECT_EQ(stored().presents.size(), 2U);
        ok("purchase/finish_adchage");
        refused(status::kAgainstRules, "purchase/finish_adchage");
        ok("point/gacha", {{"id", 5}, {"count", 1}});
        refused(status::kDrawLimit, "point/gacha", {{"id", 5}, {"count", 1}});
        // This draw is allowed once and not once a day: on day 2 it is refused without having been
        // tried before.
        if (day == 1) ok("point/gacha", {{"id", 6}, {"count", 1}});
        refused(status::kDrawLimit, "point/gacha", {{"id", 6}, {"count", 1}});
        clientTime += kDay;
    }
}

TEST_F(Village, PeriodsEnd) {
    const size_t articles = ok("point/master_shop")["ps"].size();
    // Works before the clock moves, so the later refusal of the same trade comes from its period.
    ok("trade/go", {{"trade", 203}});
    control("clock", {{"advance", kTwentyYears}});
    // The refusal also brings the current list of articles, which has to be shorter than before.
    EXPECT_LT(refused(status::kSaleOver, "point/buy", {{"id", 106}})["ps"].size(), articles);
    refused(status::kSaleOver, "point/gacha", {{"id", 3}, {"count", 1}});
    refused(status::kTradeOver, "trade/go", {{"trade", 203}});
    refused(status::kEventOver, "quest/start", {{"quest", 601}});
    refused(status::kPresentExpired, "present/receive_p", {{"ids", {"3"}}});
    EXPECT_TRUE(ok("trade/master_event")["t"].empty());
}

TEST_F(Village, FriendsAndGreetingsReachTheOtherPlayer) {
    // A new player has no friends yet, so the veteran is entry 0 of that list. The veteran has
    // others, so there the newest entry is read from the back.
    Device other = join("new");
    const Json toMe = {{"id", std::to_string(me.id)}};
    const Json toOther = {{"id", std::to_string(other.id)}};
    // "s" is 1 for the one who asked, 2 for the one who was asked, and 3 once they are friends.
    EXPECT_EQ(call(other, "friend/send", toMe)["f"][0]["s"], 1);
    EXPECT_EQ(refused(status::kFriendshipChanged, "friend/send", toOther)["f"].back()["s"], 2);
    // Whoever asked cannot approve the request. This uses call because refused speaks only for
    // `me`.
    EXPECT_EQ(call(other, "friend/approve", toMe)["stat"], status::kFriendshipChanged);
    ok("friend/approve", toOther);
    EXPECT_EQ(call(other, "friend/get")["f"][0]["s"], 3);
    ok("friend/cancel", toOther);
    EXPECT_TRUE(call(other, "friend/get")["f"].empty());

    // No one approves this request in the test; the sample player has accepted it a minute later.
    ok("friend/send", {{"id", "200000005"}});
    clientTime += kMinute;
    EXPECT_EQ(ok("friend/get")["f"].back()["s"], 3);

    // Reading the book sets the unread count to 0, so the 1 below is the new greeting alone.
    call(other, "home/get_greet");
    ok("home/send_greet", {{"id", toOther["id"]}, {"stamp", 23}});
    clientTime += 7;
    EXPECT_EQ(call(other, "auth/check")["u"]["gc"], 1);
    const Json book = call(other, "home/get_greet");
    EXPECT_EQ(book["gr"][0]["x"], toMe["id"]);
    // The greeting's age in seconds, not the time it was sent.
    EXPECT_EQ(book["gr"][0]["st"], 7);
    EXPECT_EQ(book["u"]["gc"], 0);
}

}  // namespace
}  // namespace server
