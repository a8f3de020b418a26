// The client against the real server, over HTTPS.

#include <openssl/hmac.h>

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "net/Everything.h"
#include "net/Outcome.h"
#include "process/LocalServer.h"
#include "support/GameTest.h"

using testing::Each;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

namespace {

using Kind = QvMMultiItem::MultiItemType;

constexpr int kHerb = 101;
constexpr int kHerbSeed = 601;
constexpr int kDustyBundle = 901;

/// Success, with every further value there: no empty list, text or goods, and no null record.
const auto kFilled = MatchesRegex("200( [1-9A-Za-z][0-9A-Za-z]*)*");

QvOUser& player() { return *QvDUser::getData(); }
QvDQuest* runs() { return QvDQuest::getInstance(); }
QvOEquip* piece(int serial) { return QvDEquip::getInstance()->getEquipWithID(serial); }
int ownedPieces() { return static_cast<int>(QvDEquip::getInstance()->getEquip().size()); }
int stored(int item) { return QvDItem::getInstance()->getCountItemBox(item); }

class LiveServerTest : public GameTest {
protected:
    LiveServerTest() {
        http::setTransport({});
        files::setSearchPaths({"data", home});
        launch();
    }

    /// Starts both sides anew, on what they have stored.
    void launch() {
        http::shutDown();
        Qv::releaseSingletons();
        server.reset();
        server.emplace(home + "server", 1, home + "settings.json");
        QvSettings::load(home + "settings.json");
        http::setTrustedCertificate(QvSettings::get().address.trustedCertificate);
    }

    /// The body of the answer.
    std::string control(const std::string& route, const std::string& body) {
        const std::string url = QvSystem::getHostApi() + "/test/" + route;
        std::string answer;
        QvHttp::getInstance()->send({HttpRequest::Method::Post, url, {"Content-Type: application/json"}, body},
                                    [this, &answer](const HttpResponse& response) {
                                        answer = response.body;
                                        done(response.status);
                                    });
        EXPECT_EQ(done.await(), "200") << route;
        return answer;
    }

    template <class V>
    static const V& sent(const V& value) {
        return value;
    }
    /// A list that the answer did not hold is kept as an empty one.
    template <class V>
    static const V& sent(const std::optional<V>& value) {
        static const V kNone{};
        return value ? *value : kNone;
    }

    /// A callback that also keeps the first value of type `T` that it gets.
    template <class T>
    auto keeping(T& kept) {
        return [this, &kept](int code, const auto&... values) {
            bool found = false;
            const auto take = [&](const auto& value) {
                if constexpr (std::is_assignable_v<T&, decltype(sent(value))>) {
                    if (!std::exchange(found, true)) kept = sent(value);
                }
            };
            (take(values), ...);
            done(code, values...);
        };
    }

/// Makes the call, which must fill all of its callback's values.
#define SUCCEEDS(call) ASSERT_THAT((call, done.await()), kFilled)
#define ANSWERS(call, outcome) ASSERT_EQ((call, done.await()), outcome)

    void fetchResources() {
        QvResouce* resources = QvResouce::getInstance();
        QvResouce::createDirectoryAll();
        SUCCEEDS(resources->checkPackage(done));
        for (int index = 0; index < std::ssize(resources->packageList); ++index) {
            ANSWERS(resources->downloadPackage(index, done), "401");
            resources->openPackage(index, [](int, int) {});
        }
        SUCCEEDS(resources->checkVersion(done));
        for (const WqVersion& folder : resources->versionList) {
            if (!folder.isLatest()) SUCCEEDS(resources->checkList(folder, done, true));
        }
        SUCCEEDS(resources->downloadAll(done, true));
        resources->updateVersion();
    }

    void fetchData() {
        QvDMaster* masters = QvDMaster::getInstance();
        SUCCEEDS(QvApiMaster::getVersion(done));
        tablesFetched = 0;
        for (const WqVersion& table : std::vector(masters->getVersion())) {
            if (table.isLatest()) continue;
            SUCCEEDS(QvApiMaster::get(table, done));
            ++tablesFetched;
        }
        for (const std::string& table : QvDMaster::getMasterList()) masters->loadMasterFile(table);
        for (const auto fetch : {QvApiAuth::start, QvApiMaster::getParam, QvApiMob::getData, QvApiItem::getData,
                                 QvApiEquip::getData, QvApiHelper::getData, QvApiQuest::getData, QvApiTrade::getData,
                                 QvApiFriend::getData, QvApiMission::getData}) {
            SUCCEEDS(fetch(done));
        }
    }

    void logIn() {
        SUCCEEDS(QvApiAuth::check(done, true));
        fetchData();
    }

    static std::string setting(const char* section, const char* key) {
        return json::getString(json::member(json::parseFile(paths::kSettings).get(), section), key);
    }

    std::optional<LocalServer> server;
    Outcome done;
    int tablesFetched = 0;
};

TEST_F(LiveServerTest, PastJanuary2038TheCallsAndTheDownloadsGoOn) {
    // The device's nonce is its clock cut to a signed 32-bit integer, which has wrapped by then.
    constexpr std::int64_t kAfter2038 = (std::int64_t{1} << 31) + 400 * 24 * 3600;
    eng::wallclock::setVirtual(kAfter2038);
    control("clock", fmt::format(R"({{"time":{}}})", kAfter2038));
    SUCCEEDS(QvApiAuth::regist(1, done));
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    EXPECT_EQ(tablesFetched, 13);

    // The server's clock has followed the device's and not gone back to 1901.
    const std::string clock = control("clock", "{}");
    EXPECT_NEAR(std::stoll(clock.substr(clock.find(':') + 1)), eng::wallclock::now(), 5) << clock;
}

/// Logged in as the player who has everything.
class LiveVeteranTest : public LiveServerTest {
protected:
    void SetUp() override {
        SUCCEEDS(QvApiAuth::replace(setting("server", "veteranTransferId"),
                                    setting("server", "veteranTransferPassword"), done));
        logIn();
    }
};

TEST_F(LiveServerTest, ANewDeviceFetchesEverythingOnceAndTheAccountSurvivesARestart) {
    SUCCEEDS(QvApiAuth::regist(1, done));
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    EXPECT_EQ(tablesFetched, 13);
    EXPECT_FALSE(QvDUser::getInstance()->loginBonus.empty());

    const std::filesystem::path originals = std::string(paths::kContent) + "/server/resources";
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(originals)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().lexically_relative(originals);
        EXPECT_TRUE(files::read(home + name) == files::read(entry.path())) << name;
        ++compared;
    }
    EXPECT_GT(compared, 0);
    SUCCEEDS(QvApiHome::bankOut(120, done));

    launch();
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    EXPECT_EQ(player().money, 120);
    EXPECT_EQ(stored(kHerb), 3);
    EXPECT_EQ(tablesFetched, 0);
    EXPECT_THAT(QvResouce::getInstance()->packageList, IsEmpty());
    EXPECT_THAT(QvResouce::getInstance()->downloadQueue, IsEmpty());

    QvResouce::removeDirectoryAll();
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    EXPECT_THAT(QvResouce::getInstance()->packageList, Not(IsEmpty()));
}

/// The files of a folder that are on the device, against those that the server has for it.
std::pair<int, int> keptOf(const std::string& folder, const std::string& home) {
    const std::filesystem::path served = std::string(paths::kContent) + "/server/resources/" + folder;
    std::pair<int, int> kept;
    for (const auto& entry : std::filesystem::directory_iterator(served)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = folder + "/" + entry.path().filename().string();
        kept.first += files::read(home + name) == files::read(entry.path()) ? 1 : 0;
        ++kept.second;
    }
    return kept;
}

TEST_F(LiveServerTest, AFileFoundDamagedWhereItIsReadComesBackAtTheNextLaunch) {
    SUCCEEDS(QvApiAuth::regist(1, done));
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    files::setDamageHandler(QvResouce::forgetDamaged);
    // Out of a package, and out of a folder that the server lists.
    const std::string damaged[] = {"001/0.pvr.ccz", "120/g1b.pvr.ccz"};
    for (const std::string& name : damaged) {
        writeFile(name, std::string(4096, '\xff'));
        EXPECT_EQ(textures::load(name), nullptr);
        EXPECT_FALSE(files::exists(home + name)) << name;
    }

    for (int launches = 0; launches < 2; ++launches) {
        launch();
        ASSERT_NO_FATAL_FAILURE(logIn());
        ASSERT_NO_FATAL_FAILURE(fetchResources());
        for (const std::string& name : damaged) EXPECT_NE(textures::load(name), nullptr) << name;
        EXPECT_EQ(keptOf("001", home).first, keptOf("001", home).second);
    }
    // Once back, it is not fetched again.
    EXPECT_THAT(QvResouce::getInstance()->packageList, IsEmpty());
    EXPECT_THAT(QvResouce::getInstance()->downloadQueue, IsEmpty());
    files::setDamageHandler(nullptr);
}

TEST_F(LiveServerTest, AFolderWhoseRefetchFailsKeepsWhatItHadAndIsFetchedWhole) {
    SUCCEEDS(QvApiAuth::regist(1, done));
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    QvResouce* resources = QvResouce::getInstance();
    SUCCEEDS(resources->checkListAndDownload("120", done));
    const auto [whole, listed] = keptOf("120", home);
    ASSERT_EQ(whole, listed);

    files::remove(home + "120/g1b.pvr.ccz");
    control("fail", R"({"path":"resouce/get_master","how":"drop","count":100})");
    ANSWERS(resources->checkListAndDownload("120", done), "406");
    EXPECT_EQ(keptOf("120", home).first, listed - 1);
    EXPECT_TRUE(frames::addSheet("120/100.plist"));

    launch();
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(fetchResources());
    SUCCEEDS(QvResouce::getInstance()->checkListAndDownload("120", done));
    EXPECT_EQ(keptOf("120", home).first, listed);
}

TEST_F(LiveVeteranTest, ARetryAfterASpoiledAnswerTakesEffectOnce) {
    const std::pair<const char*, const char*> faults[] = {
        {"lose", "406"}, {"drop", "406"}, {"cut", "406"}, {"garbage", "501"}, {"signature", "407"}};
    for (const auto& [how, code] : faults) {
        SCOPED_TRACE(how);
        const int purse = player().money;
        control("fail", fmt::format(R"({{"path":"home/bank_in","how":"{}"}})", how));
        ANSWERS(QvApiHome::bankIn(10, done), code);
        EXPECT_EQ(player().money, purse);
        SUCCEEDS(QvApiHome::bankIn(10, done));
        EXPECT_EQ(player().money, purse - 10);
    }
}

TEST_F(LiveVeteranTest, TheMasterCallsRefillTheirTables) {
    QvDMaster::releaseInstance();
    for (const auto fetch :
         {QvApiMap::getMaster, QvApiMaster::getOption, QvApiMob::getMaster, QvApiItem::getMaster,
          QvApiItem::getMasterSummon, QvApiItem::getMasterSub, QvApiEquip::getMaster, QvApiHelper::getMaster,
          QvApiQuest::getMaster, QvApiTrade::getMaster, QvApiPoint::getMasterShop, QvApiPoint::getMasterGacha,
          QvApiQuest::getEvent, QvApiTrade::getMasterEvent}) {
        SUCCEEDS(fetch(done));
    }
    const QvDMaster& all = *QvDMaster::getInstance();
    const QvDEvent& events = *QvDEvent::getInstance();
    EXPECT_THAT((std::vector{all.mapList.size(), all.optionList.size(), all.mobList.size(), all.itemList.size(),
                             all.summonList.size(), all.itemMixList.size(), all.equipList.size(), all.helperList.size(),
                             all.questList.size(), all.tradeList[0]->materials.size(), all.shopList.size(),
                             events.gachaList.size(), events.questEventList.size(), events.tradeEventList.size()}),
                Each(Not(0)));
    SUCCEEDS(QvResouce::getInstance()->checkPatch(done));
}

TEST_F(LiveVeteranTest, HomeAndFriends) {
    SUCCEEDS(QvApiHome::setProfile({{"message", "你好"}}, done));
    SUCCEEDS(QvApiHome::rename("阿霧", done));
    SUCCEEDS(QvApiHome::renameMob("小丸", done));
    EXPECT_EQ(player().comment + player().name + QvDMob::getData()->name, "你好阿霧小丸");
    SUCCEEDS(QvApiHome::getGreet(done));
    SUCCEEDS(QvApiHome::setReplace("654321", done));
    SUCCEEDS(QvApiHome::getReplace(done));
    const int bank = player().bank;
    SUCCEEDS(QvApiHome::bathTime(done));
    EXPECT_LT(player().bank, bank);

    RefPtr<QvOFriend> stranger;
    SUCCEEDS(QvApiFriend::search("200000005", keeping(stranger)));
    SUCCEEDS(QvApiHome::sendGreet(stranger, 10, done));
    SUCCEEDS(QvApiFriend::send(stranger, done));
    EXPECT_EQ(QvDFriend::getInstance()->getFriendStatus(stranger), QvOFriend::FriendStatus::RequestSent);
    SUCCEEDS(QvApiFriend::cancel(stranger, done));
    EXPECT_EQ(QvDFriend::getInstance()->getFriendStatus(stranger), QvOFriend::FriendStatus::None);
    const RefPtr<QvOFriend> asking = QvDFriend::getInstance()->getFriendWithOpenID("200000006");
    SUCCEEDS(QvApiFriend::approve(asking, done));
    EXPECT_EQ(QvDFriend::getInstance()->getFriendStatus(asking), QvOFriend::FriendStatus::Friend);

    QvDUser::getInstance()->loginBonus.clear();
    control("clock", R"({"advance":86400})");
    SUCCEEDS(QvApiHome::getLoginBonus(done));
    EXPECT_FALSE(QvDUser::getInstance()->loginBonus.empty());
}

TEST_F(LiveVeteranTest, ItemsFarmAndPresents) {
    const int herbs = stored(kHerb);
    SUCCEEDS(QvApiItem::moveBoxItem({QvOItem::create(kHerb)}, {}, done));
    SUCCEEDS(QvApiItem::useBoxItem(QvDMaster::findItem(kHerb), done));
    SUCCEEDS(QvApiHelper::eatItem(QvDHelper::getInstance()->getHelper()[1], {QvOItem::create(kHerb)}, done));
    SUCCEEDS(QvApiTrade::sellItem({QvOItem::create(kHerb)}, done));
    EXPECT_EQ(stored(kHerb), herbs - 4);
    SUCCEEDS(QvApiTrade::prove(QvOItem::create(kDustyBundle), done));

    QvApiFarm::Plots plots;
    SUCCEEDS(QvApiFarm::getData(keeping(plots)));
    SUCCEEDS(QvApiFarm::crop(plots[0], done));
    SUCCEEDS(QvApiFarm::setSeed(plots[0], QvOItem::create(kHerbSeed), keeping(plots)));
    EXPECT_EQ(plots[0]->seedItemId, kHerbSeed);
    const int koban = player().getPoint();
    SUCCEEDS(QvApiFarm::cropEarly(plots[0], done));
    EXPECT_LT(player().getPoint(), koban);

    SUCCEEDS(QvApiMission::check(QvDMission::getInstance()->getVisibleData()[0], done));
    QvDPresent* presents = QvDPresent::getInstance();
    const int pieces = ownedPieces();
    SUCCEEDS(QvApiPresent::getData(done));
    SUCCEEDS(QvApiPresent::receive(QvOPresent::PresentType::Common, presents->getGlobal(), done));
    SUCCEEDS(QvApiPresent::receive(QvOPresent::PresentType::Personal, presents->getPrivate(), done));
    EXPECT_EQ(ownedPieces(), pieces + 1);
    SUCCEEDS(QvApiPresent::getData(done));
    EXPECT_EQ(presents->getCount(), 0);
}

TEST_F(LiveVeteranTest, SmithyAndMarket) {
    const int pieces = ownedPieces();
    SUCCEEDS(QvApiEquip::repair(piece(2), done));
    EXPECT_EQ(piece(2)->condition, QvOEquip::kFullCondition);
    SUCCEEDS(QvApiEquip::levelup(piece(1), done));
    SUCCEEDS(QvApiEquip::reject(piece(4), piece(4)->options.at(0), done));
    SUCCEEDS(QvApiEquip::mix(piece(4), piece(3), done));
    EXPECT_EQ(piece(4)->options.size(), 1U);
    SUCCEEDS(QvApiEquip::recycle(piece(2), done));
    SUCCEEDS(QvApiTrade::go(QvDMaster::findTrade(101), done));
    EXPECT_EQ(QvDTrade::getInstance()->getLogCount(101), 3);
    EXPECT_EQ(ownedPieces(), pieces - 1);

    QvApiMarket::Ids onSale;
    QvApiMarket::Listings listings;
    SUCCEEDS(QvApiMarket::getData(done));
    SUCCEEDS(QvApiMarket::getItem(done));
    SUCCEEDS(QvApiMarket::getList(Kind::Item, kHerb, keeping(listings)));
    SUCCEEDS(QvApiMarket::buy(listings[0], 1, done));
    SUCCEEDS(QvApiMarket::getEquip(keeping(onSale)));
    SUCCEEDS(QvApiMarket::getList(Kind::Equip, onSale[0], keeping(listings)));
    SUCCEEDS(QvApiMarket::buy(listings[0], 1, done));
    EXPECT_EQ(ownedPieces(), pieces);

    SUCCEEDS(QvApiMarket::putItem(QvDMaster::findItem(kHerb), 500, 2, done));
    SUCCEEDS(QvApiMarket::putEquip(piece(4), 50000, done));
    SUCCEEDS(QvApiMarket::getMyList(keeping(listings)));
    const int herbs = stored(kHerb);
    const QvOMarket* own = findRecord(listings, [](const QvOMarket& listing) { return listing.master->id == kHerb; });
    ANSWERS(QvApiMarket::payout(own, done), "201 2 3 1");
    EXPECT_EQ(stored(kHerb), herbs + 2);
    SUCCEEDS(QvApiMarket::history(done));
}

TEST_F(LiveVeteranTest, ShrineAndStore) {
    const auto plots = [] { return QvDParam::getInstance()->getDataValue(12); };
    const int plotsBefore = plots();
    RefPtr<QvMShop> article;
    SUCCEEDS(QvApiPoint::getMasterShopOne(12, keeping(article)));
    SUCCEEDS(QvApiPoint::buy(article, done));
    SUCCEEDS(QvApiPoint::addFarm(done));
    EXPECT_EQ(plots(), plotsBefore + 2);
    SUCCEEDS(QvApiPoint::getMasterGacha(done));
    const QvMGacha* helpers =
        findRecord(QvDEvent::getInstance()->gachaList, [](const QvMGacha& gacha) { return gacha.id == 2; });
    const int koban = player().getPoint();
    ANSWERS(QvApiPoint::gacha(helpers, 10, done), "200 " + std::to_string(helpers->getCount(10)));
    EXPECT_EQ(player().getPoint(), koban - helpers->getCost(10));

    const std::string receipt = R"({"orderId":"1","productId":"koban_10"})";
    const std::string key = setting("store", "receiptKey");
    std::array<unsigned char, 32> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(receipt.data()),
         receipt.size(), digest.data(), nullptr);
    const std::string signature = fmt::format("{:02x}", fmt::join(digest, ""));
    const int beforeStore = player().getPoint();
    SUCCEEDS(QvApiPurchase::getData(done));
    SUCCEEDS(QvApiPurchase::finish(receipt, signature, done));
    SUCCEEDS(QvApiPurchase::finishAdchage(done));
    ANSWERS(QvApiPurchase::finish(receipt, signature, done), "410");
    EXPECT_EQ(player().getPoint(), beforeStore + 11);
}

TEST_F(LiveVeteranTest, ARunIsSuspendedAcrossARestartAndCleared) {
    QvDEquip::getInstance()->addHavingEquip(piece(4));
    QvDHelper::getInstance()->setHavingHelper(QvDHelper::getInstance()->getHelper()[1], true);
    const int intimacy = QvDHelper::getInstance()->getHavingHelper()->intimacy;
    SUCCEEDS(QvApiQuest::start(QvDMaster::findQuest(2), done));
    SUCCEEDS(QvApiMap::getAll(done));
    EXPECT_FALSE(WqDungeonManager::getInstance()->getDungeon()->enemies.empty());
    SUCCEEDS(QvApiMap::get(done));
    SUCCEEDS(QvApiMap::error({{"code", 101}}, done));
    QvDQuest::countupDungeonLevel();
    EXPECT_NE(WqDungeonManager::getInstance()->getDungeon()->shop, nullptr);
    const int floor = QvDQuest::getDungeonLevel();
    piece(4)->condition = 70;
    SUCCEEDS(QvApiQuest::next(nullptr, done, 1));

    launch();
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(runs()->getData()->saved, 1);
    SUCCEEDS(QvApiQuest::continue2(done));
    runs()->updateDataStart(false);
    EXPECT_EQ(QvDQuest::getDungeonLevel(), floor);
    EXPECT_EQ(piece(4)->condition, 70);
    SUCCEEDS(QvApiQuest::result(nullptr, done));
    EXPECT_EQ(runs()->getClearCount(2), 2);
    EXPECT_GT(QvDHelper::getInstance()->getHavingHelper()->intimacy, intimacy);

    ANSWERS(QvApiQuest::escape(nullptr, done), "390");
    SUCCEEDS(QvApiQuest::restore(done));
}

TEST_F(LiveVeteranTest, APlayerRescuesIsRescuedAndGivesUp) {
    QvDEquip::getInstance()->addHavingEquip(piece(4));
    QvApiRescue::Requests requests;
    RefPtr<QvORescue> request;
    SUCCEEDS(QvApiRescue::getDataFriend(done));
    SUCCEEDS(QvApiRescue::getData(keeping(requests)));
    SUCCEEDS(QvApiRescue::getDataWithCode(requests[0]->rescueCode, keeping(request)));
    SUCCEEDS(QvApiRescue::start(request, done));
    runs()->getData()->floor = request->floor;
    SUCCEEDS(QvApiRescue::success(nullptr, done));
    EXPECT_EQ(runs()->getRescueData()->pointsEarned, request->getRewardPointMVP());
    SUCCEEDS(QvApiQuest::escape(nullptr, done));
    runs()->removeData();

    SUCCEEDS(QvApiQuest::start(QvDMaster::findQuest(9), done));
    SUCCEEDS(QvApiQuest::rescue(done, 0));
    EXPECT_TRUE(runs()->checkRescueWait());
    QvApiRescue::check(done);
    EXPECT_THAT(done.await(), MatchesRegex("311 ..+"));
    control("clock", R"({"advance":600})");
    SUCCEEDS(QvApiRescue::comeback(done));
    EXPECT_FALSE(runs()->checkRescueWait());
    SUCCEEDS(QvApiRescue::history(done));

    // The retry comes later, so that it is not the very same request.
    control("fail", R"({"path":"quest/failure","how":"drop"})");
    ANSWERS(QvApiQuest::failure(done), "406");
    runSeconds(2);
    SUCCEEDS(QvApiQuest::failure(done));
    SUCCEEDS(QvApiEquip::getData(done));
    EXPECT_EQ(piece(4)->condition, 50);
    EXPECT_EQ(player().money, 0);
}

}  // namespace
