/*
 * Passes whole requests to the gateway in process and judges the HTTP status, the decoded answer
 * and the state left in the database. A request object sent twice is an exact duplicate, while the
 * same parameters built again after ++clientTime carry a new nonce and stand for a client's retry.
 * send() leaves the device's seed alone, whereas call() and ok() move it on, so the helper decides
 * which token the next request carries. Tests that need a database file restart the server on one
 * in a temporary folder.
 */
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "server/ServerTest.h"
#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using Protocol = ServerTest;

TEST_F(Protocol, ForgedAndMalformedRequestsChangeNothing) {
    // Built first but sent last: its acceptance at the end shows that the refused copies did not
    // use up its token.
    const HttpRequest genuine = request("home/bank_in", {{"token", token(me)}, {"money", 1}});
    // Changes one field and keeps the rest, so the signature still belongs to the unaltered
    // request.
    const auto altered = [&genuine](std::string HttpRequest::*field, const std::string& value) {
        HttpRequest copy = genuine;
        copy.*field = value;
        return copy;
    };
    const std::string nonce = R"({"nonce":)" + genuine.nonce;
    const std::string before = snapshot();
    // The copy cut to 24 Base64 characters decodes to 18 bytes, which is no multiple of the
    // 16-byte AES block. The signedRequest() entries are signed correctly, so it is their
    // plaintext that has to be refused: an array instead of an object, a nonce that differs from
    // the one beside it, and arrays nested 50,000 deep, which could exhaust the stack of a
    // recursive parser.
    for (const HttpRequest& forged : {
             altered(&HttpRequest::signature, crypto::md5("other")),
             altered(&HttpRequest::path, "Home/bank_out"),
             altered(&HttpRequest::nonce, "1"),
             altered(&HttpRequest::protocol, "2"),
             altered(&HttpRequest::body, ""),
             altered(&HttpRequest::body, "=="),
             altered(&HttpRequest::body, genuine.body.substr(0, 24)),
             signedRequest("home/bank_in", "[1]"),
             signedRequest("home/bank_in", R"({"nonce":5})"),
             signedRequest("home/bank_in",
                           nonce + R"(,"a":)" + std::string(50000, '[') + std::string(50000, ']') + "}"),
         }) {
        EXPECT_EQ(gateway->respond(forged).status, http::kBadRequest);
    }
    EXPECT_EQ(gateway->respond(request("home/nothing", {})).status, http::kNotFound);
    EXPECT_EQ(send(request("home/bank_in", {{"token", "guess"}, {"money", 1}}))["stat"], status::kForbidden);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(send(genuine)["stat"], status::kOk);
}

// Sends each value under all of these names at once to each endpoint. A refusal is fine, a server
// error is not. The values aim at type checks, integer ranges and SQL quoting.
TEST_F(Protocol, NoEndpointFailsOnHostileParameters) {
    for (const Json& value : {Json(), Json(-1), Json(INT_MAX), Json(UINT64_MAX), Json("'; DROP TABLE players; --"),
                              Json::array({Json::object(), -1})}) {
        Json params;
        for (const char* key :
             {"id",   "ids",    "item",  "item_in", "item_out", "money",     "count",  "stock", "type",
              "mob",  "user",   "name",  "dir",     "ver",      "quest",     "trade",  "code",  "key",
              "pass", "option", "stamp", "figure",  "receipt",  "signature", "ac_key", "error", "mix"}) {
            params[key] = value;
        }
        // call() puts the genuine code or token over the hostile value, so that requests are not
        // turned away at the login and the other parameters reach the endpoint.
        for (const Endpoint& endpoint : allEndpoints()) {
            EXPECT_NE(call(me, endpoint.path, params)["stat"], status::kServerError) << endpoint.path << value;
        }
    }
}

// Six requests reach the server but three deposits count: 100 - 3 * 10 = 70. The first of each
// pair goes straight to the gateway, so me keeps its old seed and ok() repeats the deposit with
// the same token under a new nonce. The server has to take that for a retry.
TEST_F(Protocol, ALostAnswerIsRepeatedAndNotCarriedOutAgain) {
    arrange({{"money", 100}});
    for (const char* how : {"lose", "drop", "cut"}) {
        control("fail", {{"path", "home/bank_in"}, {"how", how}});
        const HttpResponse lost = gateway->respond(request("home/bank_in", {{"token", token(me)}, {"money", 10}}));
        EXPECT_LT(lost.cutAfter, lost.body.size());
        ++clientTime;
        ok("home/bank_in", {{"money", 10}});
    }
    EXPECT_EQ(stored().money, 70);
}

TEST_F(Protocol, ARepeatIsAnsweredAsTheFirstTimeAndLeavesEveryTokenGood) {
    arrange({{"money", 100}});
    // Reads the seed and the time at each call. The seed stays the same here because send() does
    // not store the new one, so two calls differ in the nonce alone.
    const auto deposit = [this] { return request("home/bank_in", {{"token", token(me)}, {"money", 10}}); };
    // Each answer's "xa" belongs to its own request, and send() checks it.
    const auto withoutCheck = [](Json answer) {
        answer.erase("xa");
        return answer;
    };
    const HttpRequest sent = deposit();
    const Json first = send(sent);
    ++clientTime;
    const HttpRequest retried = deposit();
    // More than a player keeps tokens: a flood of duplicates must not crowd out the one that the client took.
    for (int repeat = 0; repeat < 40; ++repeat) {
        // Even rounds send the exact duplicate, odd ones the retry with the later nonce. Both must
        // return the first answer, token included, and leave the deposit at a single one: 100 - 10
        // = 90.
        EXPECT_EQ(withoutCheck(send(repeat % 2 == 0 ? sent : retried)), withoutCheck(first));
    }
    EXPECT_EQ(stored().money, 90);

    // The device that took the first answer goes on with the token in it. Using that later token
    // ends the earlier one, which is why the duplicate is forbidden afterwards.
    Device tookFirst = me;
    tookFirst.seed = text(first, "xx");
    EXPECT_EQ(call(tookFirst, "home/bank_in", {{"money", 10}})["stat"], status::kOk);
    EXPECT_EQ(stored().money, 80);
    EXPECT_EQ(send(sent)["stat"], status::kForbidden);

    // The answer of a request that changes nothing is not kept, yet a duplicate gives the same token as well.
    const HttpRequest look = request("mob/get", {{"token", token(tookFirst)}});
    const std::string next = text(send(look), "xx");
    EXPECT_EQ(send(look)["xx"], next);
    tookFirst.seed = next;
    EXPECT_EQ(call(tookFirst, "mob/get")["stat"], status::kOk);
}

TEST_F(Protocol, ARequestIsCarriedOutOnceUnderItsTokenAndRepeatsGetTheirOwnAnswers) {
    const Json listing = [this] {
        Device seller = join("veteran");
        call(seller, "market/put_item", {{"item", kHerb}, {"money", 10}, {"stock", 5}});
        return Json{{"type", 3}, {"id", call(seller, "market/get_mylist")["mi"].back()["x"]}, {"count", 1}};
    }();
    arrange({{"bank", 300}, {"paidKoban", 0}, {"freeKoban", 10}});
    const std::string one = token(me);
    std::vector<std::pair<HttpRequest, Json>> answered;
    for (const auto& [path, params] : std::initializer_list<std::pair<const char*, Json>>{
             {"home/bank_out", {{"money", 7}}},
             {"home/bank_in", {{"money", 3}}},
             {"point/buy", {{"id", 101}}},
             {"market/buy", listing},
         }) {
        Json withToken = params;
        withToken["token"] = one;
        const HttpRequest sent = request(path, withToken);
        answered.emplace_back(sent, send(sent));
        EXPECT_EQ(answered.back().second["stat"], status::kOk) << path;
        ++clientTime;
    }
    const std::string before = snapshot();
    // An exact duplicate has the same signature, so the answers can be compared whole, with the
    // "xa" that the test above had to take out.
    for (const auto& [sent, answer] : answered) EXPECT_EQ(send(sent), answer) << sent.path;
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(stored().bank, 300 - 7 + 3 - 10);
    EXPECT_EQ(stored().freeKoban, 8);

    // The same again with a new nonce, after another request, is another request.
    Json again = {{"token", one}, {"money", 7}};
    // An equal request was answered under this token before, but others came in between, so this
    // is no retry of the latest one: 286 - 7 = 279.
    EXPECT_EQ(send(request("home/bank_out", again))["u"]["b"], 279);
}

TEST_F(Protocol, TheSwitchesOfATestTakeEffectAndWearOff) {
    const HttpRequest check = request("auth/check", {{"code", me.code}});
    // Arms one fault and decodes the answer by hand, since send() would fail on a spoiled body or
    // check value. parseObject() gives null for the garbage.
    const auto spoiled = [&](const char* how) {
        control("fail", {{"path", "auth/check"}, {"how", how}});
        return parseObject(crypto::xorWith(gateway->respond(check).body, world->settings.responseKey));
    };
    EXPECT_TRUE(spoiled("garbage").is_null());
    EXPECT_NE(spoiled("signature").at("xa"), send(check)["xa"]);
    EXPECT_EQ(spoiled("502")["stat"], 502);

    control("down", Json::object());
    EXPECT_EQ(gateway->respond(check).cutAfter, 0U);
    control("down", {{"down", false}});
    control("clock", {{"skew", kHour}});
    EXPECT_EQ(send(check)["stat"], status::kClockOff);
    control("clock", {{"skew", 0}});
    control("status", {{"m", 1}});
    EXPECT_EQ(send(check)["ss"]["m"], 1);
}

TEST_F(Protocol, ATokenLastsUntilALaterOneIsUsed) {
    Device forgetful = me;
    // Issues another token that nobody takes. Issuing alone must not end the token that me and
    // forgetful share; both still use it successfully below.
    logIn(me.code);
    ok("mob/get");
    // Holds the seed that forgetful uses for its first call. The second call uses the token from
    // the first answer, and that use is what ends the older one.
    Device stale = forgetful;
    EXPECT_EQ(call(forgetful, "item/get")["stat"], status::kOk);
    EXPECT_EQ(call(forgetful, "item/get")["stat"], status::kOk);
    EXPECT_EQ(call(stale, "item/get")["stat"], status::kForbidden);
}

TEST_F(Protocol, ATokenCarriesOutAsManyRequestsAsItKeepsAnswersOf) {
    constexpr int kKeptAnswers = 64;
    arrange({{"money", 1000}});
    const std::string one = token(me);
    std::vector<std::pair<HttpRequest, Json>> answered;
    // Each asks other than the one before, so that none is taken for a retry.
    const auto amount = [](int index) { return 1 + index % 2; };
    for (int index = 0; index < kKeptAnswers; ++index) {
        const HttpRequest sent = request("home/bank_in", {{"token", one}, {"money", amount(index)}});
        answered.emplace_back(sent, send(sent));
        ASSERT_EQ(answered.back().second["stat"], status::kOk) << index;
        ++clientTime;
    }
    // The sixty-fifth request is a new one, as no earlier deposit asked for 5, and the token has
    // no room for another answer.
    EXPECT_EQ(send(request("home/bank_in", {{"token", one}, {"money", 5}}))["stat"], status::kForbidden);
    // A retry of the last one still gets its answer, and a copy of the first one its own.
    EXPECT_EQ(send(request("home/bank_in", {{"token", one}, {"money", amount(kKeptAnswers - 1)}}))["u"],
              answered.back().second["u"]);
    EXPECT_EQ(send(answered.front().first)["u"], answered.front().second["u"]);
    // 32 pairs of 1 + 2 make 96, which leaves 904: neither the refused deposit nor the two repeats
    // moved money.
    EXPECT_EQ(stored().money, 1000 - kKeptAnswers / 2 * 3);

    // The token of each kept answer is good, the first as well.
    Device tookFirst = me;
    tookFirst.seed = text(answered.front().second, "xx");
    EXPECT_EQ(call(tookFirst, "home/bank_out", {{"money", 1}})["stat"], status::kOk);
}

TEST_F(Protocol, PastJanuary2038TheNonceWrapsAndTheClockGoesOn) {
    // Lies beyond the largest signed 32-bit number of seconds, so the cast below turns it into
    // after2038 - 2^32, a negative nonce.
    const Time after2038 = (Time{1} << 31) + 400 * kDay;
    clientTime = after2038;
    control("clock", {{"time", after2038}});
    const Json file = {{"file", crypto::md5(world->settings.fileSalt +
                                            world->content.manifest()["packages"]["files"][0].get<std::string>())}};
    // As the device sends it, cut to a signed 32-bit integer, and as a wider one.
    for (const Json& nonce : {Json(static_cast<int32_t>(after2038)), Json(after2038)}) {
        EXPECT_EQ(send(request("auth/check", {{"code", me.code}}, nonce))["stat"], status::kOk) << nonce;
        EXPECT_EQ(gateway->respond(request("resouce/get_package", file, nonce)).status, http::kOk) << nonce;
        // An empty order reads the clock without setting it. The negative nonce must not have
        // moved the server's time back.
        EXPECT_EQ(control("clock", Json::object())["time"], after2038) << nonce;
    }
}

TEST_F(Protocol, WithoutTestControlTheClockIsCheckedAndTheRoutesAreGone) {
    restart(":memory:", false);
    EXPECT_EQ(gateway->respond({.path = "test/player", .body = "{}"}).status, http::kNotFound);
    const std::string package = world->content.manifest()["packages"]["files"][0];
    const Json file = {{"file", crypto::md5(world->settings.fileSalt + package)}};
    // Any integer is read, and compared with the clock modulo 2^32.
    constexpr Time kWrap = Time{1} << 32;
    const Time now = std::time(nullptr);
    // Modulo 2^32, now - kWrap leaves the same remainder as now and is accepted, while -1 and 2^64
    // - 1 both leave 2^32 - 1, far from the present time. The value 10^20 does not fit into 64
    // bits and must still be refused as a wrong clock, not as a malformed request.
    const std::vector<std::pair<std::string, int>> nonces = {
        {std::to_string(now - kDay * 365), status::kClockOff},
        {std::to_string(now - kHour), status::kClockOff},
        {std::to_string(now + kHour), status::kClockOff},
        {"2147483648", status::kClockOff},
        {"-1", status::kClockOff},
        {"18446744073709551615", status::kClockOff},
        {"100000000000000000000", status::kClockOff},
        {std::to_string(now), status::kOk},
        {std::to_string(now - kWrap), status::kOk},
    };
    // Splices the nonce in as text, because Json would write a number as large as 10^20 in
    // floating-point form. With the nonce 5, {"mob":8} loses its opening brace and becomes
    // {"nonce":5,"mob":8}. The parameters must not be empty, or the comma would stand before the
    // closing brace.
    const auto withNonce = [this](const char* path, const Json& params, const std::string& nonce) {
        const std::string plain = params.dump();
        return signedRequest(path, R"({"nonce":)" + nonce + "," + plain.substr(1), nonce);
    };
    for (const auto& [nonce, stat] : nonces) {
        EXPECT_EQ(send(withNonce("auth/regist", {{"mob", 8}}, nonce))["stat"], stat) << nonce;
        EXPECT_EQ(gateway->respond(withNonce("resouce/get_package", file, nonce)).status, stat) << nonce;
    }
    EXPECT_EQ(gateway->respond(signedRequest("auth/regist", R"({"nonce":"5","mob":8})", "5")).status,
              http::kBadRequest);
}

TEST_F(Protocol, EveryListedFileIsServedAndNoOther) {
    // Hashes whatever name it is given, so a path outside the lists reaches the server as just
    // another digest and has to fail for want of a match.
    const auto fetch = [this](const char* path, const std::string& name) {
        return gateway->respond(request(path, {{"file", crypto::md5(world->settings.fileSalt + name)}})).status;
    };
    const Json folders = ok("resouce/get_version")["rv"];
    ASSERT_FALSE(folders.empty());
    for (const auto& folder : folders.items()) {
        const Json files = ok("resouce/get_list", {{"dir", folder.key()}, {"ver", 0}})["l"];
        EXPECT_EQ(files, world->content.manifest()["folders"][folder.key()]["files"]);
        for (const Json& file : files) EXPECT_EQ(fetch("resouce/get_master", file), http::kOk) << file;
    }
    const Json packages = ok("resouce/get_list_package", {{"ver", 0}});
    EXPECT_EQ(fetch("resouce/get_package", packages.at("l").at(0)), http::kOk);
    EXPECT_TRUE(ok("resouce/get_list_package", {{"ver", packages["v"]}})["l"].empty());

    EXPECT_EQ(fetch("resouce/get_master", "../tables/gacha.json"), http::kNotFound);
    refused(status::kBadRequest, "master/get", {{"name", "gacha"}});
    const auto page = [this](const std::string& id) {
        return gateway->respond({.isPost = false, .path = "Resouce/html", .page = id}).status;
    };
    EXPECT_EQ(page(text(ok("point/master_gacha")["pg"][0], "u")), http::kOk);
    EXPECT_EQ(page("../manifest"), http::kNotFound);
}

TEST_F(Protocol, AnAccountSurvivesARestartAndKeepsNoSecretInTheClear) {
    const std::filesystem::path folder = testing::TempDir() + "server-test-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    // The player made by the fixture lived in the in-memory world, so a new one has to register in
    // the file.
    restart(folder / "world.db");
    me = logIn(send(request("auth/regist", {{"mob", 15}}))["c"]);
    const std::string name = R"(村"長'\)";
    ok("home/rename", {{"user", name}});
    ok("home/set_replace", {{"pass", "808147"}});

    restart(folder / "world.db");
    EXPECT_EQ(ok("auth/start")["u"]["n"], name);
    EXPECT_EQ(ok("mob/get")["m"]["i"], 15);
    for (const std::string& secret : {me.code, std::string("808147")}) {
        // Searches what snapshot() returns, which is the contents of every table but tokens, for
        // the login code and the transfer password as typed.
        EXPECT_EQ(snapshot().find(secret), std::string::npos);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Protocol, ADatabaseOfTheFirstVersionKeepsItsPlayersAndItsLastAnswers) {
    const std::filesystem::path folder = testing::TempDir() + "server-upgrade-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    restart(folder / "world.db");
    me = join("veteran");
    arrange({{"money", 100}});
    // Copied before the deposit, so it keeps the seed that the deposit was sent with and can play
    // the client that never saw the answer.
    Device retrying = me;
    const Json lost = ok("home/bank_in", {{"money", 10}});
    // As the first version kept it: the last answer of each token in the token's own row.
    world->database.runScript(R"sql(
        ALTER TABLE tokens ADD COLUMN request_digest TEXT NOT NULL DEFAULT '';
        ALTER TABLE tokens ADD COLUMN answer TEXT NOT NULL DEFAULT '';
        UPDATE tokens SET request_digest = (SELECT request FROM answers WHERE token = tokens.serial),
                          answer = (SELECT answer FROM answers WHERE token = tokens.serial)
            WHERE serial IN (SELECT token FROM answers);
        DROP TABLE answers;
        DROP TABLE first_answers;
        DROP TABLE wrong_passwords;
        DROP TABLE password_uses;
        DROP TABLE registrations;
        PRAGMA user_version = 1;
    )sql");

    restart(folder / "world.db");
    ++clientTime;
    const Json again = call(retrying, "home/bank_in", {{"money", 10}});
    EXPECT_EQ(again["u"], lost["u"]);
    // 100 - 10 = 90 and not 80: the upgrade carried the answer over, and the retry with its later
    // nonce found it.
    EXPECT_EQ(stored().money, 90);
    EXPECT_EQ(world->database.count("PRAGMA user_version"), 4);
    std::filesystem::remove_all(folder);
}

TEST_F(Protocol, TheDatabaseFileAloneHoldsWhatWasWrittenOnceItIsCheckpointed) {
    const std::filesystem::path folder = testing::TempDir() + "server-copy-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    // Rows that are still in the write-ahead log are missing from the copy, so this count shows
    // what has reached the main file.
    const auto playersInCopy = [&folder] {
        // As a backup would take it: the file without its log.
        std::filesystem::copy_file(folder / "world.db", folder / "copy.db",
                                   std::filesystem::copy_options::overwrite_existing);
        return Database((folder / "copy.db").string()).count("SELECT COUNT(*) FROM players");
    };
    restart(folder / "world.db");
    const int samples = world->database.count("SELECT COUNT(*) FROM players");
    EXPECT_EQ(playersInCopy(), samples) << "a new database is written whole";

    me = join("new");
    world->database.checkpoint();
    EXPECT_EQ(playersInCopy(), samples + 1);
    EXPECT_EQ(std::filesystem::file_size(folder / "world.db-wal"), 0U);
    std::filesystem::remove_all(folder);
}

TEST_F(Protocol, ADamagedDatabaseIsRefusedAndLeftAsItIs) {
    const std::filesystem::path folder = testing::TempDir() + "server-damaged-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string file = folder / "world.db";
    restart(file);
    // The root pages are looked up while the database is still open. SQLite numbers pages from 1,
    // so with pages of 4096 bytes page 3 begins at byte 2 * 4096 = 8192.
    std::vector<int64_t> pages;
    for (const char* table : {"players", "accounts"}) {
        pages.push_back(world->database.row("SELECT rootpage FROM sqlite_master WHERE name = ?", {table})->wide(0));
    }
    const int64_t pageSize = world->database.row("PRAGMA page_size")->wide(0);
    // Closes the database before its file is overwritten. The block below then closes the stream,
    // so that the bytes are written out before contents() reads them.
    gateway.reset();
    world.reset();
    {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        for (const int64_t page : pages) {
            bytes.seekp((page - 1) * pageSize);
            bytes << std::string(pageSize, '\x5a');
        }
    }
    const auto contents = [&file] { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); };
    const std::string damaged = contents();

    // restart() drops the old world before it opens the file, so after the exception there is
    // neither world nor gateway and the rest of the test has to do with the file alone.
    try {
        restart(file);
        ADD_FAILURE() << "a damaged database was opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("is damaged"), std::string::npos) << error.what();
    }
    // EXPECT_TRUE instead of EXPECT_EQ keeps two binary files out of a failure message.
    EXPECT_TRUE(contents() == damaged);
    std::filesystem::remove_all(folder);
}

TEST_F(Protocol, ADatabaseOfANewerVersionIsRefusedBeforeAnythingIsWritten) {
    const std::filesystem::path folder = testing::TempDir() + "server-newer-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string file = folder / "world.db";
    {
        // As a later server could leave it: without a write-ahead log.
        Database newer(file);
        newer.runScript("PRAGMA journal_mode = DELETE; CREATE TABLE later (x); PRAGMA user_version = 5");
    }
    const auto contents = [&file] { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); };
    const std::string before = contents();

    try {
        restart(file);
        ADD_FAILURE() << "a newer database was opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("newer version"), std::string::npos) << error.what();
    }
    // Switching a database to write-ahead logging changes its header. Equal bytes and no -wal file
    // therefore show that the version is read before the journal mode is set.
    EXPECT_TRUE(contents() == before);
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    std::filesystem::remove_all(folder);
}

TEST_F(Protocol, ATransferMovesTheAccount) {
    const Json id = ok("home/get_replace")["rk"];
    const Json attempt = {{"key", id}, {"pass", "246810"}};
    EXPECT_EQ(call(me, "auth/replace", attempt)["stat"], status::kUnknownAccount);
    ok("home/set_replace", {{"pass", "246810"}});
    // The password no longer counts after 48 hours, so it has to be set anew for the rest.
    control("clock", {{"advance", 48 * kHour}});
    EXPECT_EQ(call(me, "auth/replace", attempt)["stat"], status::kUnknownAccount);
    ok("home/set_replace", {{"pass", "246810"}});
    EXPECT_EQ(call(me, "auth/replace", {{"key", id}, {"pass", world->settings.veteranTransferPassword}})["stat"],
              status::kUnknownAccount);

    // The first answer is lost: the account must still be within reach of the retry.
    ok("auth/replace", attempt);
    ++clientTime;
    // Logging in with the new code completes the move: until then the transfer can be repeated,
    // afterwards the old code, the old token and the same ID and password are refused.
    EXPECT_EQ(logIn(ok("auth/replace", attempt)["c"]).id, me.id);
    refused(status::kUnknownAccount, "auth/check");
    refused(status::kForbidden, "mob/get");
    ++clientTime;
    EXPECT_EQ(call(me, "auth/replace", attempt)["stat"], status::kUnknownAccount);

    const Json veteran = {{"key", world->settings.veteranTransferId},
                          {"pass", world->settings.veteranTransferPassword}};
    // The sample veteran's password is not used up: two transfers in a row lead to the same
    // player.
    EXPECT_EQ(logIn(ok("auth/replace", veteran)["c"]).id, logIn(ok("auth/replace", veteran)["c"]).id);
}

TEST_F(Protocol, AReceiptIsCheckedAndCreditedOnce) {
    const std::string receipt = R"({"orderId":"a-1","productId":"koban_50"})";
    // The signature needs the receipt key: a bare hash of the same text, as in the first attempt,
    // is refused.
    const Json genuine = {{"receipt", receipt}, {"signature", crypto::hmacSha256(world->settings.receiptKey, receipt)}};
    arrange({{"paidKoban", 0}, {"freeKoban", 0}});
    refused(status::kForbidden, "purchase/finish_and", {{"receipt", receipt}, {"signature", crypto::sha256(receipt)}});
    const Json user = ok("purchase/finish_and", genuine)["u"];
    EXPECT_EQ(user["p"], 50);
    EXPECT_EQ(user["pf"], 5);
    refused(status::kAlreadyCredited, "purchase/finish_and", genuine);
    // The order counts as used for other accounts too, not just for the one that cashed it in.
    me = join("new");
    refused(status::kAlreadyCredited, "purchase/finish_and", genuine);

    // The ID is kept for good: one longer than any store issues is refused before anything is written.
    const auto signedFor = [this](const std::string& order) {
        const std::string text = Json{{"orderId", order}, {"productId", "koban_50"}}.dump();
        return Json{{"receipt", text}, {"signature", crypto::hmacSha256(world->settings.receiptKey, text)}};
    };
    std::string widest;
    // 128 characters of three UTF-8 bytes make 384 bytes and are accepted, so the limit counts
    // characters: 128 pass, and one more is refused.
    for (int index = 0; index < 128; ++index) widest += "訂";
    for (const std::string& longest : {std::string(128, 'b'), widest}) {
        refused(status::kBadRequest, "purchase/finish_and", signedFor(longest + "c"));
        EXPECT_EQ(ok("purchase/finish_and", signedFor(longest))["stat"], status::kOk);
    }
    refused(status::kBadRequest, "purchase/finish_and", signedFor(std::string(300'000, 'd')));
}

}  // namespace
}  // namespace server
