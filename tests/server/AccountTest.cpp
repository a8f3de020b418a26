// Transfers and registrations: the calls that name nobody, and the transfer password's guard.

#include <unistd.h>

#include <atomic>
#include <functional>
#include <future>
#include <random>
#include <set>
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
    Json attempt(const std::string& password, const std::string& sender = "127.0.0.1") {
        return attemptOn(transferId, password, sender);
    }
    Json attemptOn(const std::string& id, const std::string& password, const std::string& sender) {
        ++clientTime;
        HttpRequest transfer = request("auth/replace", {{"key", id}, {"pass", password}});
        transfer.peer = sender;
        return send(transfer);
    }
    int status(const Json& answer) { return answer.at("stat").get<int>(); }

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

    /// Starts anew on a database file of the test's own, with the veteran's password set, and returns its folder.
    std::filesystem::path restartOnDisk(const std::string& name) {
        const std::filesystem::path folder = testing::TempDir() + name + "-" + std::to_string(getpid());
        std::filesystem::create_directories(folder);
        restart(folder / "world.db");
        me = join("veteran");
        ok("home/set_replace", {{"pass", kPassword}});
        transferId = text(ok("home/get_replace"), "rk");
        return folder;
    }

    /// Threads that send transfers for IDs drawn at random, back to back, so many from each address, until the
    /// returned function is called. Such IDs are never locked, so each costs a hash. Counts the refusals, when asked.
    std::function<void()> flood(const std::vector<std::string>& senders, int perSender,
                                std::atomic<int>* refused = nullptr) {
        auto stopping = std::make_shared<std::atomic<bool>>(false);
        auto threads = std::make_shared<std::vector<std::thread>>();
        const Json nonce = clientTime;
        for (size_t index = 0; index < senders.size() * static_cast<size_t>(perSender); ++index) {
            threads->emplace_back([this, stopping, nonce, refused, sender = senders[index / perSender], index] {
                std::mt19937 draw(static_cast<unsigned>(index));
                std::uniform_int_distribution<int> ids(200'000'000, 999'999'999);
                while (!*stopping) {
                    HttpRequest transfer =
                        request("auth/replace", {{"key", std::to_string(ids(draw))}, {"pass", "000000"}}, nonce);
                    transfer.peer = sender;
                    const int stat = status(send(transfer));
                    if (refused != nullptr && stat == status::kAgainstRules) ++*refused;
                }
            });
        }
        return [stopping, threads] {
            *stopping = true;
            for (std::thread& thread : *threads) thread.join();
        };
    }

    static std::vector<std::string> addresses(const std::string& prefix, int count) {
        std::vector<std::string> all;
        for (int index = 1; index <= count; ++index) all.push_back(prefix + std::to_string(index));
        return all;
    }

    std::string transferId;
};

TEST_F(Accounts, FiveWrongPasswordsRefuseEveryPasswordForAQuarterOfAnHourAlikeAndAcrossARestart) {
    const std::filesystem::path folder = restartOnDisk("accounts-test");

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

TEST_F(Accounts, ATryIsOnDiskBeforeItsPasswordIsCheckedAndTheCheckLeavesOtherRequestsTheirTurn) {
    const std::filesystem::path folder = restartOnDisk("accounts-try");

    // Holding the turn, the test sees the try kept, in a file that another process would read, while it is checked.
    std::atomic<bool> answered = false;
    bool seenOnDisk = false;
    std::thread guesser([&] {
        attempt("000000");
        answered = true;
    });
    while (!seenOnDisk && !answered) {
        const auto turn = gateway->pause();
        Database reader((folder / "world.db").string());
        seenOnDisk = !answered && reader.count("SELECT COUNT(*) FROM wrong_passwords") == 1;
    }
    guesser.join();
    EXPECT_TRUE(seenOnDisk);
    EXPECT_EQ(wrongPasswordsKept(), 1);
    EXPECT_EQ(status(attempt(kPassword)), status::kOk);
    EXPECT_EQ(wrongPasswordsKept(), 1) << "the right one is taken back";
    std::filesystem::remove_all(folder);
}

TEST_F(Accounts, WrongPasswordsFromOneAddressLockOnlyThatAddressOut) {
    for (int tries = 0; tries < 5; ++tries) attempt("000000", "127.0.0.2");
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.2")), status::kUnknownAccount);
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.3")), status::kOk);

    // Five wrong ones every quarter of an hour, for two hours: the owner, elsewhere, gets in after each.
    for (int quarter = 0; quarter < 8; ++quarter) {
        control("clock", {{"advance", 15 * kMinute}});
        for (int tries = 0; tries < 6; ++tries) attempt("000000", "127.0.0.2");
        EXPECT_EQ(status(attempt(kPassword, "127.0.0.3")), status::kOk) << quarter;
        EXPECT_EQ(status(attempt(kPassword, "127.0.0.2")), status::kUnknownAccount) << quarter;
    }
}

TEST_F(Accounts, WrongPasswordsFromManyAddressesLockTheIdForAllForFiveMinutes) {
    for (int sender = 2; sender < 12; ++sender) attempt("000000", "127.0.1." + std::to_string(sender));
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.3")), status::kUnknownAccount);
    // Each attempt is a second later than the one before.
    control("clock", {{"advance", 5 * kMinute - 30}});
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.3")), status::kUnknownAccount);
    control("clock", {{"advance", 40}});
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.3")), status::kOk);
}

TEST_F(Accounts, UnknownIdsAndIdsWithoutAPasswordAreCheckedAndAnsweredAsAWrongPassword) {
    Device bare = join("new");
    const std::string bareId = text(call(bare, "home/get_replace"), "rk");
    Device expired = join("new");
    call(expired, "home/set_replace", {{"pass", kPassword}});
    const std::string expiredId = text(call(expired, "home/get_replace"), "rk");
    control("clock", {{"advance", 48 * kHour}});
    ok("home/set_replace", {{"pass", kPassword}});

    const Json wrong = withoutCheck(attempt("000000"));
    const std::string unknownId = transferId == "123456789" ? "987654321" : "123456789";
    for (const std::string& id : {unknownId, bareId, expiredId}) {
        // Each is noted as a try, which is done only when a hash is to be computed.
        const int before = wrongPasswordsKept();
        EXPECT_EQ(withoutCheck(attemptOn(id, kPassword, "127.0.0.1")), wrong) << id;
        EXPECT_EQ(wrongPasswordsKept(), before + 1) << id;
    }
}

TEST_F(Accounts, AnOwnerSetsAndUsesAPasswordFiveTimesAnHour) {
    for (int sets = 0; sets < 4; ++sets) ok("home/set_replace", {{"pass", kPassword}});
    refused(status::kAgainstRules, "home/set_replace", {{"pass", kPassword}});
    for (int uses = 0; uses < 5; ++uses) EXPECT_EQ(status(attempt(kPassword)), status::kOk);
    EXPECT_EQ(status(attempt(kPassword)), status::kUnknownAccount);
    EXPECT_EQ(wrongPasswordsKept(), 0) << "used up before any hash";

    control("clock", {{"advance", kHour}});
    EXPECT_EQ(status(attempt(kPassword)), status::kOk);
    me = logIn(text(attempt(kPassword), "c"));
    ok("home/set_replace", {{"pass", kPassword}});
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

TEST_F(Accounts, RegistrationsOfTheSameBytesFromTwoDevicesMakeTwoPlayersAndKeepNoCodeInTheClear) {
    const auto players = [this] { return world->database.count("SELECT COUNT(*) FROM players"); };
    const int before = players();
    std::vector<HttpRequest> registrations(4, request("auth/regist", {{"mob", 8}}));
    for (size_t device = 0; device < registrations.size(); ++device) {
        registrations[device].peer = "127.0.0." + std::to_string(device + 2);
    }
    std::set<std::string> codes;
    for (const Json& answer : sendAtOnce(registrations)) {
        ASSERT_EQ(text(answer, "c").size(), 32U);
        codes.insert(text(answer, "c"));
        EXPECT_EQ(snapshot().find(text(answer, "c")), std::string::npos);
    }
    EXPECT_EQ(codes.size(), registrations.size());
    EXPECT_EQ(players(), before + 4);
}

TEST_F(Accounts, AnAddressRegistersFiveTimesAMinute) {
    const auto registerFrom = [this](const std::string& sender) {
        ++clientTime;
        HttpRequest registration = request("auth/regist", {{"mob", 1}});
        registration.peer = sender;
        return status(send(registration));
    };
    for (int players = 0; players < 5; ++players) EXPECT_EQ(registerFrom("127.0.0.2"), status::kOk);
    const std::string before = snapshot();
    EXPECT_EQ(registerFrom("127.0.0.2"), status::kAgainstRules);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(registerFrom("127.0.0.3"), status::kOk);
    control("clock", {{"advance", kMinute}});
    EXPECT_EQ(registerFrom("127.0.0.2"), status::kOk);
}

TEST_F(Accounts, AKeyOrPasswordThatTheGameCannotSendIsAnsweredAsWrongAndNeitherNotedNorCounted) {
    const int64_t pages = world->database.count("PRAGMA page_count");
    const std::string longId = transferId + std::string(300 * 1024, '7');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {longId, kPassword},
        {transferId.substr(1), kPassword},
        {transferId + "0", kPassword},
        {transferId.substr(0, 8) + "x", kPassword},
        {"１２３４５６７８９", kPassword},
        {transferId, "24681"},
        {transferId, "2468100"},
        {transferId, "24681x"},
        {transferId, std::string(300 * 1024, '0')},
    };
    for (const auto& [id, password] : cases) {
        for (int tries = 0; tries < 6; ++tries) {
            EXPECT_EQ(status(attemptOn(id, password, "127.0.0.2")), status::kUnknownAccount) << id.size() << password;
        }
    }
    EXPECT_EQ(wrongPasswordsKept(), 0);
    EXPECT_EQ(world->database.count("PRAGMA page_count"), pages);
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.2")), status::kOk) << "none of them counted";

    me = logIn(text(attempt(kPassword), "c"));
    for (const char* password : {"24681x", "２４６８", "2468100", ""}) {
        refused(status::kBadRequest, "home/set_replace", {{"pass", password}});
    }
}

TEST_F(Accounts, ATransferFromAnotherAddressIsCarriedOutBesideFloodsOfTransfersFromManyAddresses) {
    // Nine addresses of eight hold every place, which the owner's takes from the one that holds most; sixty-four of
    // two hold one each, and the owner's takes the next that comes free.
    for (const auto& [senders, perSender] : {std::pair(9, 8), std::pair(64, 2)}) {
        const auto stop = flood(addresses("127.0.1.", senders), perSender);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The password stays good until the new device has checked its code.
        std::string code;
        for (int owner = 0; owner < 2; ++owner) {
            const Json answer = attempt(kPassword, "127.0.3." + std::to_string(owner + 1));
            EXPECT_EQ(status(answer), status::kOk) << senders << " x " << perSender;
            code = answer.value("c", code);
        }
        stop();
        ASSERT_FALSE(code.empty());
        me = logIn(code);
        control("clock", {{"advance", kHour}});
        ok("home/set_replace", {{"pass", kPassword}});
    }
}

TEST_F(Accounts, ARequestRefusedForWantOfAPlaceIsAnsweredNoSoonerThanOneThatWaited) {
    // Beyond the places and those that wait for them, 64 of the 192 in hand have no room even to wait. Answered at
    // once, they would be refused thousands of times a second; so, at most once a second each.
    constexpr int kSenders = 24;
    constexpr int kPerSender = 8;
    constexpr auto kFlooding = std::chrono::milliseconds(1500);
    std::atomic<int> refused = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto stop = flood(addresses("127.0.1.", kSenders), kPerSender, &refused);
    std::this_thread::sleep_for(kFlooding);
    stop();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(refused, 0);
    EXPECT_LE(refused, kSenders * kPerSender * seconds);
}

TEST_F(Accounts, APlainCallIsNotHeldUpByTheHashesOfItsOwnAddress) {
    constexpr int kHashing = 12;
    std::atomic<int> done = 0;
    int plainDoneAs = -1;
    std::vector<std::thread> senders;
    {
        // Holding the turn, so that every one of them is in hand, or waits for it, when the turn is given.
        const auto turn = gateway->pause();
        for (int index = 0; index < kHashing; ++index) {
            ++clientTime;
            HttpRequest transfer =
                request("auth/replace", {{"key", "2" + std::to_string(10'000'000 + index)}, {"pass", "000000"}});
            senders.emplace_back([this, transfer, &done] {
                static_cast<void>(gateway->respond(transfer));
                ++done;
            });
        }
        ++clientTime;
        const HttpRequest plain = request("mob/get", {{"token", token(me)}});
        senders.emplace_back([this, plain, &done, &plainDoneAs] {
            static_cast<void>(gateway->respond(plain));
            plainDoneAs = done++;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(plainDoneAs, 0) << "answered after so many hashes of its own address";
}

TEST_F(Accounts, ATransferBeyondItsAddresssHandWaitsASecondAtMostAndOneWhoseClientHasGoneNoMomentAtAll) {
    constexpr int kInHand = 8;
    const auto transfer = [this](int index) {
        ++clientTime;
        HttpRequest made =
            request("auth/replace", {{"key", "2" + std::to_string(10'000'000 + index)}, {"pass", "000000"}});
        made.peer = "127.0.0.5";
        return made;
    };
    std::vector<std::future<Json>> inHand;
    std::future<Json> beyond;
    std::future<HttpResponse> gone;
    {
        // Holding the turn, so that those in hand wait for it and never leave their room to the others.
        const auto turn = gateway->pause();
        for (int index = 0; index < kInHand; ++index) {
            inHand.push_back(
                std::async(std::launch::async, [this, request = transfer(index)] { return send(request); }));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        beyond = std::async(std::launch::async, [this, request = transfer(kInHand)] { return send(request); });
        HttpRequest dropped = transfer(kInHand + 1);
        dropped.abandoned = [] { return true; };
        gone = std::async(std::launch::async, [this, dropped] { return gateway->respond(dropped); });
        // Both are answered while the turn is still held, the one that nobody will read at once.
        ASSERT_EQ(gone.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_NE(beyond.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "it waited as long";
        ASSERT_EQ(beyond.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    EXPECT_EQ(status(beyond.get()), status::kAgainstRules);
    for (auto& answer : inHand) EXPECT_EQ(status(answer.get()), status::kUnknownAccount);
    EXPECT_EQ(wrongPasswordsKept(), kInHand) << "the one that nobody read was neither noted nor hashed";
}

TEST_F(Accounts, ExpiredTriesAreDeletedForGoodAndLiveOnesKeepTheirLockoutAcrossALaunch) {
    const std::filesystem::path folder = restartOnDisk("accounts-sweep");
    const auto keptOnDisk = [&folder] {
        Database reader((folder / "world.db").string());
        return reader.count("SELECT COUNT(*) FROM wrong_passwords");
    };
    for (int tries = 0; tries < 5; ++tries) attempt("000000", "127.0.0.2");
    control("clock", {{"advance", 10 * kMinute}});
    for (int tries = 0; tries < 5; ++tries) attempt("000000", "127.0.0.3");
    EXPECT_EQ(keptOnDisk(), 10);

    // The next launch, whose clock starts again from the clients', a quarter of an hour after the first five: those
    // go, the others hold.
    restart(folder / "world.db");
    control("clock", {{"advance", 16 * kMinute}});
    // A try that is checked, as most are: what its turn did before the hash is not what is kept.
    EXPECT_EQ(status(attempt("000000", "127.0.0.4")), status::kUnknownAccount);
    const auto waited = std::chrono::steady_clock::now();
    while (keptOnDisk() != 6 && std::chrono::steady_clock::now() - waited < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(keptOnDisk(), 6);
    EXPECT_EQ(world->database.count("SELECT COUNT(*) FROM wrong_passwords WHERE address = '127.0.0.2'"), 0);
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.3")), status::kUnknownAccount);
    EXPECT_EQ(status(attempt(kPassword, "127.0.0.2")), status::kOk);
    std::filesystem::remove_all(folder);
}

TEST_F(Accounts, AnEndDuringASweepWaitsForOneBatchAndTheSweepGoesOnAfterIt) {
    constexpr int kExpired = 100'000;
    const std::filesystem::path folder = restartOnDisk("accounts-sweep-pause");
    Database reader((folder / "world.db").string());
    const auto kept = [&reader] { return reader.count("SELECT COUNT(*) FROM wrong_passwords"); };
    world->database.run(
        "WITH RECURSIVE serial(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM serial WHERE n < ?) "
        "INSERT INTO wrong_passwords (transfer_id, address, time) SELECT '200000000', '127.0.0.9', 0 FROM serial",
        {kExpired});
    control("clock", {{"advance", 2 * kMinute}});
    attempt("000000", "127.0.0.2");
    const auto waitFor = [&kept](const std::function<bool(int64_t)>& done) {
        const auto waited = std::chrono::steady_clock::now();
        while (!done(kept()) && std::chrono::steady_clock::now() - waited < std::chrono::seconds(30)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // Twice in one sweep: each pause has the next batch, and the sweep goes on after it from where it stood.
    for (int pauses = 0; pauses < 2; ++pauses) {
        const int64_t before = kept();
        waitFor([before](int64_t now) { return now < before; });
        const auto turn = gateway->pause();
        const int64_t atPause = kept();
        EXPECT_GT(atPause, 1) << "the pause waited for the whole sweep";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(kept(), atPause);
    }
    waitFor([](int64_t now) { return now == 1; });
    EXPECT_EQ(kept(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
