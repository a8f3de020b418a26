// Transfers and registrations: the calls that name nobody, and the transfer password's guard.

#include <unistd.h>

#include <thread>

#include "server/ServerTest.h"

namespace server {
namespace {

constexpr const char* kPassword = "246810";

class Accounts : public ServerTest {
protected:
    Accounts() {
        ok("home/set_replace", {{"pass", kPassword}});
        transferId = text(ok("home/get_replace"), "rk");
    }

    /// An attempt with a new nonce, as the dialog sends each time OK is tapped.
    Json attempt(const std::string& password) {
        ++clientTime;
        return send(request("auth/replace", {{"key", transferId}, {"pass", password}}));
    }

    int wrongPasswordsKept() { return world->database.count("SELECT COUNT(*) FROM wrong_passwords"); }

    /// Sends them all at once, each from a thread of its own, and returns their answers in order.
    std::vector<Json> sendAtOnce(const std::vector<HttpRequest>& requests) {
        std::vector<Json> answers(requests.size());
        std::vector<std::thread> senders;
        for (size_t index = 0; index < requests.size(); ++index) {
            senders.emplace_back([&, index] { answers[index] = send(requests[index]); });
        }
        for (std::thread& sender : senders) sender.join();
        return answers;
    }

    std::vector<HttpRequest> wrongAttempts(int count) {
        std::vector<HttpRequest> requests;
        for (int index = 0; index < count; ++index) {
            ++clientTime;
            requests.push_back(
                request("auth/replace", {{"key", transferId}, {"pass", "13579" + std::to_string(index)}}));
        }
        return requests;
    }

    static Json withoutCheck(Json answer) {
        answer.erase("xa");
        return answer;
    }

    std::string transferId;
};

TEST_F(Accounts, FiveWrongPasswordsRefuseEveryPasswordForAQuarterOfAnHourAlikeAndAcrossARestart) {
    const std::filesystem::path folder = testing::TempDir() + "accounts-test-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    restart(folder / "world.db");
    me = join("veteran");
    ok("home/set_replace", {{"pass", kPassword}});
    transferId = text(ok("home/get_replace"), "rk");

    const Json wrong = withoutCheck(attempt("000000"));
    EXPECT_EQ(wrong["stat"], status::kUnknownAccount);
    for (int more = 0; more < 4; ++more) EXPECT_EQ(withoutCheck(attempt("000001")), wrong);
    restart(folder / "world.db");
    EXPECT_EQ(withoutCheck(attempt(kPassword)), wrong);
    EXPECT_EQ(wrongPasswordsKept(), 5);

    control("clock", {{"advance", 15 * kMinute - 10}});
    EXPECT_EQ(withoutCheck(attempt(kPassword)), wrong);
    control("clock", {{"advance", 20}});
    EXPECT_EQ(attempt(kPassword)["stat"], status::kOk);
    std::filesystem::remove_all(folder);
}

TEST_F(Accounts, FourWrongPasswordsLeaveTheRightOneGoodAndOtherAccountsAreNotTouched) {
    Device other = join("veteran");
    call(other, "home/set_replace", {{"pass", kPassword}});
    const std::string otherId = text(call(other, "home/get_replace"), "rk");
    for (int tries = 0; tries < 4; ++tries) EXPECT_EQ(attempt("000000")["stat"], status::kUnknownAccount);
    for (int tries = 0; tries < 5; ++tries) {
        ++clientTime;
        send(request("auth/replace", {{"key", otherId}, {"pass", "000000"}}));
    }
    EXPECT_EQ(attempt(kPassword)["stat"], status::kOk);
}

TEST_F(Accounts, WrongPasswordsSentAtOnceAreCheckedNoMoreThanFiveTimes) {
    for (const Json& answer : sendAtOnce(wrongAttempts(12))) EXPECT_EQ(answer["stat"], status::kUnknownAccount);
    EXPECT_EQ(wrongPasswordsKept(), 5);
    EXPECT_EQ(attempt(kPassword)["stat"], status::kUnknownAccount);
}

TEST_F(Accounts, APasswordIsCheckedWhileOtherRequestsHaveTheirTurn) {
    // Holding the turn, the test sees the check under way: it is not done within the turn.
    bool seen = false;
    std::thread guesser([this] { attempt("000000"); });
    for (bool done = false; !seen && !done;) {
        const auto turn = gateway->pause();
        seen = world->passwordChecks.contains(transferId);
        done = wrongPasswordsKept() > 0;
    }
    guesser.join();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(world->passwordChecks.empty());
}

TEST_F(Accounts, ACopyOfATransferGetsTheFirstCodeAndARebuiltOneANewCode) {
    const HttpRequest transfer = request("auth/replace", {{"key", transferId}, {"pass", kPassword}});
    const std::vector<Json> copies = sendAtOnce(std::vector(8, transfer));
    const std::string code = text(copies[0], "c");
    for (const Json& copy : copies) EXPECT_EQ(copy, copies[0]);
    EXPECT_EQ(send(transfer), copies[0]);
    EXPECT_EQ(wrongPasswordsKept(), 0);

    // Rebuilt after a lost answer: the first code was taken by nobody.
    const std::string rebuilt = text(attempt(kPassword), "c");
    EXPECT_EQ(rebuilt.size(), code.size());
    EXPECT_NE(rebuilt, code);
    EXPECT_EQ(send(request("auth/check", {{"code", code}}))["stat"], status::kUnknownAccount);
    EXPECT_EQ(logIn(rebuilt).id, me.id);
}

TEST_F(Accounts, ACopyOfARegistrationMakesNoSecondPlayerAndKeepsNoCodeInTheClear) {
    const auto players = [this] { return world->database.count("SELECT COUNT(*) FROM players"); };
    const int before = players();
    const HttpRequest regist = request("auth/regist", {{"mob", 8}});
    const std::vector<Json> copies = sendAtOnce(std::vector(4, regist));
    for (const Json& copy : copies) EXPECT_EQ(copy, copies[0]);
    EXPECT_EQ(players(), before + 1);
    ASSERT_EQ(text(copies[0], "c").size(), 32U);
    EXPECT_EQ(snapshot().find(text(copies[0], "c")), std::string::npos);

    ++clientTime;
    EXPECT_NE(send(request("auth/regist", {{"mob", 8}}))["c"], copies[0]["c"]);
    EXPECT_EQ(players(), before + 2);
}

}  // namespace
}  // namespace server
