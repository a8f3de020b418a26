/*
 * Plays quest runs from departure to their end, with rescues between players, and checks what the
 * server stores and answers. depart() begins a run, report() turns an answer into the state a
 * device would send, with a key computed from that answer, and fall() leads on to a rescue. Tests
 * hand report() the newest answer of a run, since a new key makes earlier reports unknown. Time
 * passes by moving clientTime or through control().
 */
#include "server/ServerTest.h"
#include "server/base/Crypto.h"

namespace server {
namespace {

class Runs : public ServerTest {
protected:
    static constexpr int kPaidQuest = 9;

    std::string accessKey(const Json& answer) const {
        return crypto::md5(answer.at("qd").at("qi").dump() + ":@:" + text(answer, "ak") +
                           world->settings.accessKeySalt);
    }

    /// What a device reports of the run that this answer began.
    Json report(const Json& answer, int floor = 1) const {
        return {{"ac_key", accessKey(answer)},
                {"level", floor},
                {"user", {{"m", 777}}},
                {"mob", {{"i", 2}, {"e", 5000}, {"h", 9}, {"g", 50}, {"s", 3}}},
                {"item", {501, 502}},
                {"equip", {{{"x", 1}, {"v", 99}, {"c", 42}}, {{"x", 2}, {"v", 9}, {"c", 1}}}}};
    }

    // Takes along piece 1 alone, while report() also claims a piece 2 and an enhancement of 99.
    // That lets the tests check that the server ignores both.
    Json depart(int quest) { return ok("quest/start", {{"quest", quest}, {"having", {{"e", {{{"x", 1}}}}}}}); }

    /// Falls on floor 2 and returns the request's code.
    Json fall() {
        EXPECT_EQ(ok("quest/rescue", report(depart(kPaidQuest), 2))["qd"]["s"], 1);
        // The refusal itself carries the code that other players need for the rescue.
        return refused(status::kStillWaiting, "rescue/check")["rc"];
    }

    int koban() { return stored().paidKoban + stored().freeKoban; }
};

TEST_F(Runs, TheStoryCanBeClearedFromTheFirstQuestToTheLast) {
    const Player veteran = stored();
    me = join("new");
    refused(status::kAgainstRules, "quest/start", {{"quest", 2}});
    // Runs up to the veteran's quest number, so the end also checks that clearing the final quest
    // leaves quest and chapter where the veteran has them.
    for (int quest = 1; quest <= veteran.quest; ++quest) {
        const Json start = depart(quest);
        EXPECT_FALSE(ok("map/get_all")["m"].empty());
        EXPECT_TRUE(ok("map/get").contains("m"));
        EXPECT_EQ(ok("quest/result", report(start))["qc"], Json({{"i", quest}, {"c", 1}}));
        EXPECT_EQ(Json(stored().presents.back().goods), world->content.row("quest", quest)["r1"]);
    }
    Player player = stored();
    EXPECT_EQ(player.quest, veteran.quest);
    EXPECT_EQ(player.chapter, veteran.chapter);
    // 777 is the amount in each report, not a sum over the quests: a result replaces purse and
    // bag.
    EXPECT_EQ(player.money, 777);
    EXPECT_EQ(player.bag, std::vector({501, 502}));
    EXPECT_EQ(player.mob.exp, 5000);
    EXPECT_EQ(player.piece(1).condition, 42);
    EXPECT_EQ(player.piece(1).plus, 0) << "only the smithy enhances";
    EXPECT_EQ(player.piece(2).condition, 100) << "it stayed at home";
    EXPECT_FALSE(ok("quest/get").contains("qd"));
}

TEST_F(Runs, AReportNeedsTheCurrentKeyAndAPossibleState) {
    const Json first = report(depart(kPaidQuest));
    Json impossible = first;
    impossible["mob"]["i"] = 204;
    refused(status::kBadRequest, "quest/result", impossible);
    // Going on hands out a new key, so the first report is unknown from here on. Escaping then
    // ends the run and with it the use of the second key.
    const Json second = report(ok("quest/continue2"));
    refused(status::kUnknownRun, "quest/result", first);
    ok("quest/escape", second);
    refused(status::kUnknownRun, "quest/result", second);
    EXPECT_EQ(stored().clears(kPaidQuest), 1);
}

TEST_F(Runs, GoingOnIsFreeOnlyEarlyInTheStoryOrAfterASuspension) {
    const int before = koban();
    depart(5);
    ok("quest/continue2");
    Json suspension = report(depart(kPaidQuest));
    suspension["save"] = 1;
    ok("quest/next", suspension);
    const Json run = ok("quest/get")["qd"];
    EXPECT_EQ(run["sv"], 1);
    EXPECT_EQ(run["h"]["m"], 777);
    // The first call after the suspension is free, the second costs the full price.
    ok("quest/continue2");
    EXPECT_EQ(koban(), before);
    ok("quest/continue2");
    EXPECT_EQ(koban(), before - world->content.value(constant::kRevivalPrice));
}

TEST_F(Runs, ALostDepartureCostsItsKeyOnce) {
    arrange({{"storage", {{"541", 1}}}});
    // Two departures on one key: the second follows before the first run was left, so it takes
    // none. The third, after the escape, is refused for want of a key.
    depart(504);
    ok("quest/escape", report(depart(504)));
    refused(status::kAgainstRules, "quest/start", {{"quest", 504}});
}

TEST_F(Runs, ARunWhoseEventEndsCanStillBeLeft) {
    const Json state = report(depart(601));
    control("clock", {{"advance", 20 * 365 * kDay}});
    refused(status::kEventOver, "quest/next", state);
    refused(status::kEventOver, "quest/rescue", state);
    // The refusal still carries the run and a key, and report() needs both for the escape.
    const Json over = call(me, "quest/continue2");
    EXPECT_EQ(over["stat"], status::kEventOver);
    ok("quest/escape", report(over));
}

TEST_F(Runs, GivingUpCostsPurseAndBagButNotARescuers) {
    const Player before = stored();
    const Json sampleRequest = ok("rescue/get")["r"][0];
    // Failing someone else's rescue leaves the rescuer's own purse and bag alone but uses up the
    // request, which this player cannot start again.
    ok("quest/failure", report(ok("rescue/start", {{"code", sampleRequest["rc"]}})));
    EXPECT_EQ(stored().money, before.money);
    EXPECT_EQ(stored().bag, before.bag);
    refused(status::kRescueOver, "rescue/start", {{"code", sampleRequest["rc"]}});

    const Json answer = ok("quest/failure", report(depart(kPaidQuest)));
    EXPECT_EQ(answer["u"]["m"], 0);
    EXPECT_TRUE(answer["i"].empty());
    EXPECT_EQ(answer["m"]["i"], before.mob.base);
    ASSERT_EQ(answer["e"].size(), 1U) << "only what was carried, or the client would reorder its slots";
    EXPECT_EQ(answer["e"][0]["c"], 42);
}

TEST_F(Runs, OnePlayerRescuesAnother) {
    Device rescuer = join("veteran");
    Device late = join("veteran");
    const Json code = {{"code", fall()}};
    EXPECT_FALSE(ok("rescue/get", code).contains("r"));
    refused(status::kStillWaiting, "rescue/comeback");
    EXPECT_EQ(call(rescuer, "rescue/get", code)["r"]["x"], std::to_string(me.id));
    const Json start = call(rescuer, "rescue/start", code);
    EXPECT_EQ(start["qd"]["rd"]["v"], 2);

    // The sample players leave it to the one who is on the way.
    clientTime += kHour;
    refused(status::kStillWaiting, "rescue/check");
    // The player fell on floor 2, so a success reported from floor 1 is refused.
    EXPECT_EQ(call(rescuer, "rescue/success", report(start, 1))["stat"], status::kAgainstRules);
    const int souls = world->player(rescuer.id).souls;
    // Sent twice, credited once: both answers show the same total. The sum works in integers, 3 *
    // 150 / 100 = 4.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(call(rescuer, "rescue/success", report(start, 2))["u"]["fp"], souls + (1 + 2) * 150 / 100);
    }
    const Json result = call(rescuer, "quest/result", report(start));
    EXPECT_EQ(result["stat"], status::kOk);
    EXPECT_FALSE(result.contains("qc"));
    EXPECT_EQ(call(late, "rescue/start", code)["stat"], status::kRescueOver);

    refused(status::kRescuedMeanwhile, "quest/continue2");
    const Json back = ok("rescue/comeback");
    EXPECT_EQ(back["qd"]["s"], 0);
    EXPECT_EQ(back["qd"]["v"], 2);
    EXPECT_EQ(ok("rescue/history")["r"][0]["x"], std::to_string(rescuer.id));
}

TEST_F(Runs, ASamplePlayerComesAfterAWhileUpToTheLimit) {
    fall();
    Json state;
    // fall() made the first request, so the first round skips its own. Each comeback gives the
    // state for the next request, and the one after the limit is refused.
    for (int made = 1; made <= world->content.value(constant::kMostRescueRequests); ++made) {
        if (made > 1) ok("quest/rescue", state);
        clientTime += 5 * kMinute;
        ok("rescue/check");
        state = report(ok("rescue/comeback"));
    }
    refused(status::kNoMoreRescues, "quest/rescue", state);
}

}  // namespace
}  // namespace server
