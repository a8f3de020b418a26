/*
 * Feeds malformed, oversized and dangling JSON to the records and checks that reading them ends in
 * a default, a bounded value or no record. Plain records can be built from whatever JSON they get,
 * while linked ones need a master that exists and are dropped without it. The masters come from
 * DataTest, so an id such as 99 is unknown here because that fixture does not define it.
 */
#include "DataTest.h"
#include "data/master/QvMDungeon.h"
#include "data/master/QvMDungeonShopLevel.h"
#include "data/master/QvMGacha.h"
#include "data/master/QvMItemMix.h"
#include "data/master/QvMMedia.h"
#include "data/master/QvMPurchase.h"
#include "data/master/QvMQuestEvent.h"
#include "data/master/QvMShop.h"
#include "data/master/QvMSummon.h"
#include "data/master/QvMTrade.h"
#include "data/master/QvMTradeEvent.h"
#include "data/owned/QvOFarm.h"
#include "data/owned/QvOFriend.h"
#include "data/owned/QvOGreet.h"
#include "data/owned/QvOItemBox.h"
#include "data/owned/QvOMarket.h"
#include "data/owned/QvOMission.h"
#include "data/owned/QvOPresent.h"
#include "data/owned/QvOQuest.h"
#include "data/owned/QvOQuestClear.h"
#include "data/owned/QvOTradeLog.h"
#include "data/owned/QvOUser.h"
#include "data/store/QvDQuest.h"

namespace {

using BadInputTest = DataTest;

/// An object in which every key of one or two letters has the same value.
std::string everyKeyAs(const std::string& value) {
    std::string text;
    // 26 single letters and 26 x 26 pairs make 702 keys, so a record meets the bad value under
    // whichever short key it reads. Longer keys such as "questID" are not covered.
    for (char first = 'a'; first <= 'z'; ++first) {
        text += Qv::format(R"(,"%s":%s)", std::string{first}, value);
        for (char second = 'a'; second <= 'z'; ++second) {
            text += Qv::format(R"(,"%s":%s)", std::string{first, second}, value);
        }
    }
    // Each piece was added with a leading comma; substr(1) cuts the first one, which would make
    // the object invalid.
    return "{" + text.substr(1) + "}";
}

template <class... Records>
int countReadable(const Json* item) {
    // The fold adds 1 for each type whose makeInit returns a record and 0 for a null. It has no
    // starting value, so the list of types must not be empty.
    return (int{makeInit<Records>(item) != nullptr} + ...);
}

// The list holds 34 types, the number expected below; adding a type here means raising that number
// too.
int countPlainRecords(const Json* item) {
    return countReadable<QvMOption, QvMItem, QvMItemMix, QvMEquip, QvMHelper, QvMMob, QvMSummon, QvMMedia, QvMMap,
                         QvMDungeon, QvMDungeonEnemy, QvMDungeonItem, QvMDungeonShop, QvMDungeonShopItem,
                         QvMDungeonShopLevel, QvMDungeonFriend, QvMParam, QvMGacha, QvMPurchase, QvMShop, QvMQuest,
                         QvMQuestEvent, QvMTrade, QvMTradeEvent, QvOFriend, QvOGreet, QvORescue, QvOUser, QvOFarm,
                         QvOMarket, QvOMission, QvOPresent, QvOQuestClear, QvOTradeLog>(item);
}

// None of the bad values below is the id of a master, so these six types have nothing to link to.
int countLinkedRecords(const Json* item) {
    return countReadable<QvOItem, QvOItemBox, QvOEquip, QvOHelper, QvOMob, QvOQuest>(item);
}

TEST_F(BadInputTest, PlainRecordsReadAnythingAndLinkedOnesAreDropped) {
    EXPECT_EQ(countPlainRecords(nullptr) + countLinkedRecords(nullptr), 0);

    const int all = countPlainRecords(parse("{}"));
    EXPECT_EQ(all, 34);
    // Ten values are tried twice, once as the whole document and once under all the short keys.
    for (const char* value : {"null", "false", "-1", "1e30", "-1e30", R"("text")", "[]", "[null]", R"([[],"a",{}])",
                              R"({"o":[1],"p":["x",[]],"d":7,"h":[],"e":"e","cl":{"a":1e30,"b":-1,"c":""}})"}) {
        for (const std::string& text : {std::string(value), everyKeyAs(value)}) {
            const Json* item = parse(text);
            EXPECT_EQ(countPlainRecords(item), all) << value;
            EXPECT_EQ(countLinkedRecords(item), 0) << value;
        }
    }
}

TEST_F(BadInputTest, HugeCountsAndPositionsAreHeldWithinWhatTheGameCanBuild) {
    const auto equip = read<QvMEquip>(R"({"r":2147483647,"s":2147483647})");
    EXPECT_LT(std::max({equip->rarity.get(), equip->optionSlots.get(), read<QvMItem>(R"({"r":1e9})")->rarity.get(),
                        read<QvMHelper>(R"({"r":1e9})")->rarity.get()}),
              100);

    // Both ends of the enemy range lie above the limit, so they meet at 200 and the random draw
    // has a single outcome. 3e9 does not fit an int, so it has to be bounded before it is
    // converted.
    const auto floor = read<QvMDungeon>(R"({"ec":[1e9,2e9],"rs":2e9,"o":{"mp":[3e9,-3e9],"o":[[-3e9,7,1]]}})");
    EXPECT_EQ(floor->enemyCount.draw(), 200);
    EXPECT_EQ(floor->roomSize, 1000);
    EXPECT_EQ(floor->startPosition, Vec2(10000, -10000));
    EXPECT_EQ(floor->fixedRooms.at(0).mapPosition, Vec2(-10000, 7));
}

TEST_F(BadInputTest, SumsOfHugeAmountsDoNotWrapAround) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(read<QvOUser>(R"({"p":2147483647,"pf":5})")->getPoint(), kMost);
    // 1e9 x 10 is far beyond the largest int, about 2.1e9, so the product must stop at that
    // maximum.
    EXPECT_EQ(read<QvMGacha>(R"({"p":1e9})")->getCost(10), kMost);
    EXPECT_EQ(read<QvMGacha>(R"({"p":1,"o":{"c":2147483647}})")->getCount(10), kMost);

    // Counting up from the largest int would overflow; the floor ends at 5 instead, the last one
    // of quest 12.
    QvDQuest::getInstance()->setData(parse(R"({"qi":12,"v":2147483647})"));
    QvDQuest::countupDungeonLevel();
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 5);
}

TEST_F(BadInputTest, AnUnknownMasterDropsOnlyThePartThatNamesIt) {
    // Of the three pieces, 99 has no master and 7 is not an object, so 500 alone remains and the
    // quest itself survives.
    const auto quest = read<QvOQuest>(R"({"qi":12,"m":{"i":99},"h":{"e":[{"i":99},7,{"i":500}]},"rd":{"qi":99}})");
    EXPECT_FALSE(quest->mob);
    EXPECT_THAT(idsOf(quest->equips), ElementsAre(500));
    EXPECT_EQ(quest->rescue->getRewardPointMVP(), 0);
    quest->update(parse(R"({"questID":12,"level":"x","user":3,"mob":{"i":1},"item":{},"equip":[1,{"i":99}]})"));
    EXPECT_EQ(quest->floor, 0);

    // The reward names item 999, which does not exist, so the row keeps its caption with nothing
    // after it.
    const auto master = read<QvMQuest>(R"({"m":99,"ul":999,"r1":{"t":3,"k":999},"o":{"h":{"i":99}}})");
    EXPECT_FALSE(master->map || master->lentHelper);
    EXPECT_THAT(textsOf(master->createListMenu()), ElementsAre("", "完成報酬　"));
    EXPECT_EQ(master->createDetailView()->getChildByTag(QvMQuest::kTagMapName), nullptr);
}

}  // namespace
