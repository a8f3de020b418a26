/*
 * Checks when the cache wants a table from the server, what it writes to disk and how records are
 * found afterwards. outdated() plays a fresh launch by dropping the singleton and comparing the
 * server's versions with the files, so what one step stores decides the next answer. store() needs
 * such a version list first, because it saves under the first entry. The last two tests work on
 * the lists themselves, with duplicates and with repeated loading.
 */
#include <filesystem>

#include "DataTest.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMItemMix.h"
#include "data/master/QvMTrade.h"

namespace {

class MasterCacheTest : public DataTest {
protected:
    /// The tables that a fresh launch would fetch, given the server's versions.
    std::vector<std::string> outdated(const char* serverVersions) {
        // Releasing the instance also discards the masters set by DataTest; what remains is what
        // lies on disk.
        QvDMaster::releaseInstance();
        cache()->checkVersion(parse(serverVersions));
        std::vector<std::string> names;
        for (const WqVersion& version : cache()->getVersion()) {
            if (!version.isLatest()) names.push_back(version.name);
        }
        return names;
    }

    /// Stores the first table of the version list.
    bool store(std::string_view table) {
        // The table travels as a JSON string of base64, hence the added quotes. at(0) throws if
        // the version list is empty.
        return cache()->saveMasterFile(cache()->getVersion().at(0), parse('"' + Qv::base64encode(table) + '"'));
    }
};

TEST_F(MasterCacheTest, ATableIsFetchedWheneverItsVersionDiffers) {
    // Version 0 equals that of a table never stored, so "mob" is not fetched.
    EXPECT_THAT(outdated(R"({"item":5,"mob":0})"), ElementsAre("item"));
    EXPECT_TRUE(store(R"([{"i":7,"n":"桃"}])"));
    EXPECT_EQ(Qv::loadFile("583a08d34fbf2aa6ba65485de58065bd"), R"({"item":"5","mob":"0"})");

    EXPECT_THAT(outdated(R"({"item":"5"})"), IsEmpty());
    // A lower number on the server counts as well: 4 differs from the stored 5, so the table is
    // fetched.
    EXPECT_THAT(outdated(R"({"item":4})"), ElementsAre("item"));
    EXPECT_THAT(outdated("{}"), IsEmpty());
    // A name given twice makes one record, with the later version.
    EXPECT_THAT(outdated(R"({"quest":3,"item":5,"quest":4})"), ElementsAre("quest"));
    // Recorded tables stay in the list even if the server omits them: "item" and "mob" from the
    // file, then the new "quest".
    EXPECT_EQ(cache()->getVersion().size(), 3u);
    EXPECT_EQ(cache()->getVersion().back().newVersion, 4);
    cache()->loadMasterFile("item");
    EXPECT_THAT(idsOf(cache()->itemList), ElementsAre(7));
}

TEST_F(MasterCacheTest, ALostOrDamagedTableIsFetchedAgain) {
    outdated(R"({"item":5})");
    // An empty array is a valid table, unlike the cut-off text below, which is fetched again
    // although its version matches.
    store("[]");
    EXPECT_THAT(outdated(R"({"item":5})"), IsEmpty());
    writeTable("item", R"([{"i":)");
    EXPECT_THAT(outdated(R"({"item":5})"), ElementsAre("item"));
    Qv::removeFile(QvDMaster::getMasterFileName("item"));
    EXPECT_THAT(outdated(R"({"item":5})"), ElementsAre("item"));
}

TEST_F(MasterCacheTest, AVersionIsNotRecordedWithoutItsTable) {
    outdated(R"({"item":5})");
    EXPECT_FALSE(cache()->saveMasterFile(cache()->getVersion().at(0), parse("12")));
    // A directory with something in it occupies the file's place, so the write fails and the
    // version must stay outdated.
    std::filesystem::create_directories(home + "__1/" + Qv::MD5("MASTER:FILE::item") + "/in the way");
    EXPECT_FALSE(store("[]"));
    EXPECT_FALSE(cache()->getVersion().at(0).isLatest());
}

TEST_F(MasterCacheTest, TheFirstMatchWins) {
    cache()->setItem(parse(R"([{"i":1,"n":"first"},{"i":2},{"i":1,"n":"second"}])"));
    EXPECT_EQ(QvDMaster::findItem(1)->name, "first");
    EXPECT_EQ(QvDMaster::findItem(101), nullptr);

    cache()->setItemMix(parse(R"([{"ki":1,"mi":2,"i":3},{"ki":1,"mi":2,"i":4},{"ki":2,"mi":2}])"));
    // The order of the pair matters: 1 with 2 finds the first of two recipes, 2 with 1 finds none.
    EXPECT_EQ(cache()->getItemMix(QvDMaster::findItem(1), QvDMaster::findItem(2))->resultItemId, 3);
    EXPECT_EQ(cache()->getItemMix(QvDMaster::findItem(2), QvDMaster::findItem(1)), nullptr);
    EXPECT_EQ(cache()->getItemMixWithKey(1).size(), 2u);
}

TEST_F(MasterCacheTest, MaterialsJoinTheirTradeAnewWithEachLoad) {
    writeTable("trade", R"([{"x":1},{"x":2}])");
    writeTable("trade_item", R"([{"x":2,"i":101,"v":3},{"x":9,"i":101},{"x":2,"i":102}])");
    // The second load must leave two materials, not four. The material of trade 9 has no trade to
    // join and is dropped.
    for (int load = 0; load < 2; ++load) {
        for (const std::string& table : QvDMaster::getMasterList()) cache()->loadMasterFile(table);
    }
    EXPECT_THAT(QvDMaster::findTrade(1)->materials, IsEmpty());
    ASSERT_EQ(QvDMaster::findTrade(2)->materials.size(), 2u);
    EXPECT_EQ(QvDMaster::findTrade(2)->materials[0].count, 3);
    EXPECT_NE(QvDMaster::findItem(101), nullptr) << "a table without a file keeps its records";
}

}  // namespace
