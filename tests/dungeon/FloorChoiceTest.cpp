/*
 * Checks which dungeon record the manager picks for a floor and how it is furnished with enemies,
 * items and a shop. The fixture makes quest 7 the current one; a test then loads its tables into
 * the manager, and choose sets the floor in the quest data before it asks for the record. The
 * manager and the stores are shared instances, so tables loaded earlier in a test still count.
 */
#include "data/master/QvMDungeon.h"
#include "data/master/QvMDungeonShop.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "dungeon/floor/WqDungeonManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::Key;

namespace {

class FloorChoiceTest : public GameTest {
protected:
    FloorChoiceTest() {
        QvDMaster::getInstance()->setItem(json::parse(R"([{"i":101},{"i":102}])").get());
        QvDMaster::getInstance()->setQuest(json::parse(R"([{"i":7,"v":9}])").get());
        QvDQuest::getInstance()->setData(json::parse(R"({"qi":7})").get());
    }

    QvMDungeon* choose(int floor) {
        QvDQuest::getInstance()->getData()->floor = floor;
        return cache->getDungeon();
    }

    /// How often each record, told apart by its music, is chosen in 1000 draws.
    std::map<int, int> tally(int floor) {
        std::map<int, int> counts;
        // Needs a floor that has a record, since the result is used without a null check; an empty
        // choice is tested through choose itself.
        for (int draw = 0; draw < 1000; ++draw) ++counts[choose(floor)->music];
        return counts;
    }

    WqDungeonManager* cache = WqDungeonManager::getInstance();
};

TEST_F(FloorChoiceTest, TheDeepestReachedRecordsOfEachTypeCompeteByWeight) {
    cache->setDungeon(json::parse(R"([
        {"b":1,"v":1,"pd":50}, {"b":2,"v":3,"pd":3}, {"b":3,"v":3,"pd":0}, {"b":4,"v":5,"pd":50},
        {"b":5,"v":1,"t":1,"pd":1}, {"b":6,"v":1,"t":9,"pd":50}])")
                          .get());
    // On floor 4 the deepest start reached without a type is 3, where record 3 has no weight.
    // Record 2 with weight 3 meets record 5 of type 1 with weight 1, which makes 750 in 1000.
    // Record 6 of type 9 never takes part.
    const std::map<int, int> counts = tally(4);
    ASSERT_THAT(counts, ElementsAre(Key(2), Key(5)));
    EXPECT_NEAR(counts.at(2), 750, 60);

    // An empty list leaves the earlier records in place, so floor 5 now brings in record 4.
    cache->setDungeon(json::parse("[]").get());
    EXPECT_THAT(tally(5), ElementsAre(Key(4), Key(5)));
    cache->setDungeon(json::parse(R"([{"v":1,"pd":0}])").get());
    EXPECT_EQ(choose(1), nullptr);
}

TEST_F(FloorChoiceTest, AQuestBoundRecordWinsAndIsFurnishedOnce) {
    const JsonDocument tables = json::parse(R"({
        "m": [{"b":1,"v":1,"pd":99}, {"b":2,"v":1,"qi":7,"eg":1,"ig":2}],
        "e": [{"gi":1,"p":3}, {"gi":2,"p":50}, {"gi":1,"p":7}], "i": [{"gi":2,"p":4}],
        "sm": [{"i":1}], "s": [{"v":2,"s":1,"g":1}, {"v":3,"s":9,"g":1}, {"v":4,"s":1,"g":2}, {"v":5,"s":1,"g":3}],
        "si": [{"gi":1,"r":1,"t":3,"k":101,"v":10}, {"gi":1,"r":1,"t":3,"k":102,"v":20}, {"gi":2,"r":1,"t":0}]})");
    cache->setDungeon(json::member(tables.get(), "m"));
    cache->setDungeonEnemy(json::member(tables.get(), "e"));
    cache->setDungeonItem(json::member(tables.get(), "i"));
    cache->setDungeonShop(tables.get());

    EXPECT_THAT(tally(1), ElementsAre(Key(2)));
    // Still 3 + 7 after a thousand choices, so furnishing is not repeated with each one.
    EXPECT_EQ(choose(1)->enemyWeightTotal, 10);
    EXPECT_EQ(choose(1)->itemWeightTotal, 4);

    // The article is drawn once a run. A level without a keeper, an item or any row has no shop.
    const int price = choose(2)->shop->price;
    for (int visit = 0; visit < 20; ++visit) EXPECT_EQ(choose(2)->shop->price, price);
    // Floor 1 has no shop row, floor 3 names the unknown keeper 9, the only article of floor 4 has
    // type 0, and group 3 of floor 5 has no articles.
    for (const int floor : {1, 3, 4, 5}) EXPECT_EQ(choose(floor)->shop, nullptr) << floor;
}

TEST_F(FloorChoiceTest, AnArticleIsTheFirstWhoseRunningWeightReachesTheRoll) {
    // The running sums are 2, -1, 3 and 4, so a roll of 3 passes over the second and is met only by the third.
    const JsonDocument tables = json::parse(R"({"sm": [{"i":1}], "s": [{"v":2,"s":1,"g":1}], "si": [
        {"gi":1,"r":2,"t":3,"k":101,"v":10}, {"gi":1,"r":-3,"t":3,"k":101,"v":20}, {"gi":2,"r":9,"t":3,"k":101,"v":90},
        {"gi":1,"r":4,"t":3,"k":101,"v":30}, {"gi":1,"r":1,"t":3,"k":101,"v":40}]})");
    const std::map<int, int> priceOfRoll = {{1, 10}, {2, 10}, {3, 30}, {4, 40}};
    cache->setDungeon(json::parse(R"([{"v":1,"pd":1}])").get());
    std::set<int> rolls;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        rng::seed(seed);
        const int roll = rng::between(1, 4);
        rolls.insert(roll);
        // Seeding again makes the shop's roll repeat the number just seen. This holds only while
        // no other draw comes before it.
        rng::seed(seed);
        cache->setDungeonShop(tables.get());
        EXPECT_EQ(choose(2)->shop->price, priceOfRoll.at(roll)) << roll;
    }
    // Without this check a roll that never came up would leave its price untested.
    EXPECT_THAT(rolls, testing::SizeIs(4));
}

}  // namespace
