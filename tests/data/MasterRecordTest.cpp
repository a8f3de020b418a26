/*
 * Checks what the master records make of their JSON: names, prices, growth curves, pictures, floor
 * contents and the rows shown for quests. Most tests read a record from a short text, or take one
 * from the masters of DataTest, and compare its answers with a table of expected values. Where the
 * answer depends on the player, the parameter or quest store is filled first, since the records
 * look there for counters and cleared quests. Random choices are tested through a fixed seed or
 * through a sample with a tolerance.
 */
#include "DataTest.h"
#include "data/master/QvMDungeon.h"
#include "data/master/QvMEquip.h"
#include "data/master/QvMGacha.h"
#include "data/master/QvMMedia.h"
#include "data/master/QvMPurchase.h"
#include "data/master/QvMQuestEvent.h"
#include "data/master/QvMSummon.h"
#include "data/store/QvDQuest.h"

namespace {

using Kind = QvMMultiItem::MultiItemType;
using MasterRecordTest = DataTest;

// Items, equipment and helpers bring the rarity of their master; the other kinds and unknown ids
// fall back to 3, and an unknown id has an empty name. The number is shown where it says
// something: a single item has no count and equipment at 0 has no "+0". For models it is the id of
// a mob, so 2 gives the name of the great fox.
TEST_F(MasterRecordTest, RewardsAreNamedAndRatedByKind) {
    const struct {
        QvMMultiItem reward;
        std::string name;
        int rarity;
    } cases[] = {
        {QvMMultiItem(Kind::Param, 12, 2), "山桃農園 田地 +2", 3},
        {QvMMultiItem(Kind::Param, 13, 2), "", 3},
        {QvMMultiItem(Kind::Money, 0, 1000), "1,000 錢", 3},
        {QvMMultiItem(Kind::Item, 102, 1), "靈藥", 5},
        {QvMMultiItem(Kind::Item, 102, 2), "靈藥 2個", 5},
        {QvMMultiItem(Kind::Item, 999, 2), "", 3},
        {QvMMultiItem(Kind::Equip, 1002, 0), "槍", 4},
        {QvMMultiItem(Kind::Equip, 1002, 1), "槍 +1", 4},
        {QvMMultiItem(Kind::Helper, 1, 5), "燈", 4},
        {QvMMultiItem(Kind::Point, 0, 1000), "小判 1,000 枚", 3},
        {QvMMultiItem(Kind::Media, 1, 2), "模型 大狐", 3},
        {QvMMultiItem(Kind::Media, 1, 99), "", 3},
        {QvMMultiItem(Kind::Media, 2, 4), "微縮 No.4", 3},
        {QvMMultiItem(Kind::Media, 3, 10), "印章 No.10", 3},
        {QvMMultiItem(Kind{8}, 102, 1), "", 3},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(expected.reward.getName(), expected.name);
        EXPECT_EQ(expected.reward.getRare(), expected.rarity) << expected.name;
    }
    // A reward is empty if its kind is None, whatever its numbers, or if it has neither id nor
    // amount. An amount alone is enough to make it count.
    EXPECT_TRUE(QvMMultiItem(Kind::None, 1, 1).empty());
    EXPECT_TRUE(QvMMultiItem(Kind::Item).empty());
    EXPECT_FALSE(QvMMultiItem(Kind::Item, 0, 5).empty());
}

// Attack and Heal share the number 111 in different tables, and merging goes by the number alone,
// so 3 + 4 becomes 7. Ward keys carry their meaning in the value, so 1 and 2 stay separate
// entries, and getValue returns the first of them, not the sum 3. The default option is not added
// at all.
TEST_F(MasterRecordTest, OptionsMergeByKindExceptWardKeys) {
    std::vector<QvOOption> options;
    for (const QvOOption& option : {QvOOption(), QvOOption(OptionKey::ATK::Attack, 3), QvOOption(461, 1),
                                    QvOOption(OptionKey::ITEM::Heal, 4), QvOOption(461, 2)}) {
        QvOOption::pushOption(options, option);
    }
    EXPECT_THAT(options, ElementsAre(QvOOption(111, 7), QvOOption(461, 1), QvOOption(461, 2)));
    EXPECT_EQ(QvOOption::getValue(options, OptionKey::ATK::WardKey), 1);
    EXPECT_EQ(QvOOption::getValue(options, OptionKey::ATK::Ward), 0);
}

// The typed key selects the table, so 111 reads as attack or as healing, while a bare 111 belongs
// to neither and gives no text. The "d" of the master decides the ending: 1 shows the amount, 2
// adds a percent sign, 0 leaves it out. On an icon the short name runs downwards and stops after
// three characters.
TEST_F(MasterRecordTest, AnOptionIsWrittenAsItsOwnTableSays) {
    const struct {
        QvOOption option;
        std::string text;
        std::vector<std::string> icon;
    } cases[] = {
        {{OptionKey::ATK::Attack, 15}, "攻擊 +15", {"攻", "15"}},
        {{OptionKey::ATK::AttackPercent, 15}, "猛攻 +15%", {"一\n二\n三", "15"}},
        {{OptionKey::ITEM::Heal, 15}, "回復", {"回\n復"}},
        {{111, 15}, "", {}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(expected.option.getOptionText(), expected.text);
        EXPECT_EQ(textsOf(expected.option.createIcon()), expected.icon);
    }
}

TEST_F(MasterRecordTest, AnItemReadsItsExtrasAndNamesItsFloorPicture) {
    // The id arrives as a string and is still read as 7. Option 111 of an item is looked up in the
    // item table, which is why its name is the healing one.
    const auto item = read<QvMItem>(R"({"i":"7","t":4,"o":[{"k":111,"v":9}],
        "eo":{"bh":1,"bm":2,"do":3,"re":4,"bs":5,"ua":[{"t":1,"k":2,"v":3}]}})");
    EXPECT_THAT((std::vector<int>{item->id, item->storageLock, item->marketLock, item->lostAtRunEnd, item->reuseChance,
                                  item->saleLock, item->useActions.at(0).kind}),
                ElementsAre(7, 1, 2, 3, 4, 5, 2));
    EXPECT_EQ(item->options.at(0).getName(), "回復");

    // What follows the type depends on the type: nothing for 1, the "k" for 2 and 90, the rarity
    // for 9.
    const std::pair<const char*, const char*> pictures[] = {
        {R"({"t":1,"k":3})", "1"},   {R"({"t":2,"k":3})", "2_3"},       {R"({"t":90,"k":2})", "90_2"},
        {R"({"t":5,"k":1})", "5_1"}, {R"({"t":5,"k":2,"r":1})", "5_0"}, {R"({"t":9,"k":1,"r":4})", "9_4"},
    };
    for (const auto& [text, name] : pictures) EXPECT_EQ(read<QvMItem>(text)->getDungeonFileName(), name);
    EXPECT_FALSE(read<QvMItem>(R"({"t":90})")->checkFilter(QvMItem::createFilter()));
}

TEST_F(MasterRecordTest, RecyclingGivesThePiecesOwnItemOrItsRaritys) {
    EXPECT_EQ(QvDMaster::findEquip(1001)->getRecycleItem(), nullptr);
    // Both groups have a row for rarity 3, and the one in group 23 must win, giving 101. Piece
    // 1002 names item 201 itself, so the row for its rarity 4, item 102, is not used.
    params()->setMaster(parse(R"([{"g":22,"k":3,"v":103},{"g":23,"k":3,"v":101},{"g":23,"k":4,"v":102}])"));
    EXPECT_EQ(QvDMaster::findEquip(1001)->getRecycleItem(), QvDMaster::findItem(101));
    EXPECT_EQ(QvDMaster::findEquip(1002)->getRecycleItem(), QvDMaster::findItem(201));
}

TEST_F(MasterRecordTest, HelperLevelCurve) {
    const QvMHelper* helper = QvDMaster::findHelper(1);
    // The pairs sit at the thresholds: level 2 begins at 8 and level 3 at 32, the same 32 that
    // getExp(3) returns. Negative experience gives level 0, and a surplus stops at the helper's
    // top level of 99.
    const std::pair<int, int> levels[] = {{-5, 0}, {0, 1}, {7, 1}, {8, 2}, {31, 2}, {32, 3}, {75000, 99}, {900000, 99}};
    for (const auto& [experience, level] : levels) EXPECT_EQ(helper->getLevel(experience), level) << experience;
    EXPECT_EQ(helper->getExp(3), 32);
    EXPECT_EQ(helper->getExpWithNextLevel(1), 7);
    EXPECT_EQ(helper->getExpWithNextLevel(99), 1530);
}

TEST_F(MasterRecordTest, MobGrowthAndEvolution) {
    const QvMMob* fox = QvDMaster::findMob(1);
    QvMMob* greatFox = QvDMaster::findMob(2);
    EXPECT_EQ(greatFox->getExp(3), 12);
    // getExp and getLevel must agree at the edge: 468 is the first value of level 10, and one less
    // is still level 9. Level 201 can be priced but not reached, because getLevel stops at 200.
    // The great fox's hp likewise stops at 999.
    EXPECT_EQ(fox->getExp(10), 468);
    EXPECT_EQ(fox->getLevel(467), 9);
    EXPECT_EQ(fox->getLevel(468), 10);
    EXPECT_EQ(fox->getLevel(fox->getExp(201)), 200);
    EXPECT_THAT((std::vector{fox->getHp(1), fox->getHp(10), greatFox->getHp(100)}), ElementsAre(12, 30, 999));
    // The two shares are added before the fraction is cut.
    EXPECT_THAT((std::vector{fox->getAtk(1), fox->getAtk(2), fox->getDef(1), fox->getDef(50)}),
                ElementsAre(14, 15, 10, 29));

    EXPECT_EQ(fox->getEvolution(9), nullptr);
    EXPECT_EQ(fox->getEvolution(10), greatFox);
    // The way back is found by searching for the mob that evolves into this one.
    EXPECT_EQ(cache()->getMobDegenerate(greatFox), fox);
    // A target form is not enough: with "es" at 0 there is no evolution, even at level 50.
    EXPECT_FALSE(read<QvMMob>(R"({"ei":2,"es":0})")->checkEvolution(50));
    // The number of a model is a mob's id, and its picture is that mob's "m": mob 1 gives 8, an
    // unknown mob gives 0.
    EXPECT_EQ(QvMMedia::getImagePath(QvMMedia::MediaKey::Model, 1), "001/8");
    EXPECT_EQ(QvMMedia::getImagePath(QvMMedia::MediaKey::Model, 99), "001/0");
}

// The summoner fills four cells, from 5,5 to 6,6. Size 1 covers the eight cells that touch their
// sides, without the corners, and each further ring has four more: 8 + 12 + 16 + 20 = 56 for size
// 4. Size 5 is different and means the summoner's own cells. The lists are compared in order, so
// the order of the cells is fixed too.
TEST_F(MasterRecordTest, ASummonCoversRingsAroundItsSummoner) {
    const auto cells = [this](const char* text) { return read<QvMSummon>(text)->getAreaCells({5, 5}); };
    EXPECT_EQ(cells(R"({"s":1})"), (std::vector<Vec2>{{4, 5}, {4, 6}, {7, 5}, {7, 6}, {5, 4}, {5, 7}, {6, 4}, {6, 7}}));
    EXPECT_EQ(cells(R"({"s":4})").size(), 56u);
    EXPECT_EQ(cells(R"({"s":5})"), (std::vector<Vec2>{{5, 5}, {6, 5}, {5, 6}, {6, 6}}));
}

TEST_F(MasterRecordTest, FileNamesFromTheServerStayInTheirFolder) {
    EXPECT_EQ(read<QvMSummon>(R"({"e":"sm_001"})")->getEffectPath(), "008/sm_001.ssbp");
    EXPECT_EQ(read<QvMSummon>(R"({"e":"../../secret"})")->getEffectPath(), "008/.ssbp");
    EXPECT_EQ(read<QvMDungeon>(R"({"c":"001"})")->getPathChipPLIST(), "009/001.plist");
    // A name that contains a path is dropped as a whole, which leaves the folder and the
    // extension; its last part "010" is not kept.
    const auto floor = read<QvMDungeon>(R"({"c":"x/../../100/010"})");
    EXPECT_EQ(floor->getPathChipPLIST(), "009/.plist");
    EXPECT_EQ(floor->getPathChipPVRCCZ(), "009/.pvr.ccz");
}

TEST_F(MasterRecordTest, APatternKeepsOnlyWholeChips) {
    // The chips come as a string that holds JSON and has to be parsed a second time. A chip needs
    // three numbers, so [4,5] is left out.
    const ValueMap pattern = QvMMap::convertMapPattern(parse(R"({"x":1,"i":2,"t":3,"d":"[[1,2,3],[4,5]]"})"));
    EXPECT_EQ(Qv::encodeJSON(pattern), R"({"d":[[1,2,3]],"i":2,"t":3,"x":1})");
}

TEST_F(MasterRecordTest, AFloorTakesOnlyWellShapedRangesAndPositions) {
    // A range takes the first two numbers of its list and ignores a third; a list of one or a bare
    // number gives 0. A position needs exactly two numbers, so "sp" with three stays at the
    // default. Of the rooms, [1,2] lacks a chip number and the last one has a negative one, so a
    // single room remains.
    const auto floor = read<QvMDungeon>(R"({"ec":[2,5,9],"ic":[3],"tc":4,
        "o":{"sp":[1,2,3],"mp":[4,6],"o":[[1,2,7],[1,2],[0,0,-1]]}})");
    EXPECT_THAT(
        (std::vector<int>{floor->enemyCount.min, floor->enemyCount.max, floor->itemCount.min, floor->trapCount.max}),
        ElementsAre(2, 5, 0, 0));
    EXPECT_EQ(floor->stairsPosition, Vec2());
    EXPECT_EQ(floor->startPosition, Vec2(4, 6));
    ASSERT_EQ(floor->fixedRooms.size(), 1u);
    EXPECT_EQ(floor->fixedRooms[0].chipNo, 7);
}

TEST_F(MasterRecordTest, AFloorDrawsItsEnemiesByWeightUnlessTheyAreFixed) {
    // Number 2 has weight 0, number 4 names an unknown mob, and number 3 is given twice, the
    // second time with an unknown mob.
    const auto drawnNumbers = [this](const char* floorText) {
        const auto floor = read<QvMDungeon>(floorText);
        for (QvMDungeonEnemy* enemy : readRecords<QvMDungeonEnemy>(
                 parse(R"([{"n":1,"i":1,"p":1},{"n":2,"i":1,"p":0},{"n":3,"i":2,"p":3},{"n":4,"i":99,"p":1},
                          {"n":3,"i":99}])"))) {
            floor->addEnemy(enemy);
        }
        std::vector<int> numbers;
        floor->getEnemyRamdom([&](const QvMDungeonEnemy* enemy) { numbers.push_back(enemy->number); });
        return numbers;
    };
    // The first entry of a number counts.
    EXPECT_THAT(drawnNumbers(R"({"ec":[5,5],"o":{"e":[3,9,2,4,3]}})"), ElementsAre(3, 2, 3));

    std::vector<int> drawn;
    // Ten floors of 100 make 1000 draws over a total weight of 1 + 0 + 3 + 1 = 5. Number 4 keeps
    // its share but yields nobody, so about 200 ones and 600 threes are expected, not 250 and 750.
    // The tolerances are close to four standard deviations, which makes a chance failure rare.
    for (int floor = 0; floor < 10; ++floor) {
        std::ranges::copy(drawnNumbers(R"({"ec":[100,100]})"), std::back_inserter(drawn));
    }
    EXPECT_NEAR(std::ranges::count(drawn, 1), 200, 50);
    EXPECT_NEAR(std::ranges::count(drawn, 3), 600, 60);
    EXPECT_THAT(drawn, testing::Each(testing::AnyOf(1, 3)));
}

TEST_F(MasterRecordTest, AFloorPlacesOnlyKnownItems) {
    for (const char* text : {R"({"o":{"i":[1,2]}})", R"({"ic":[1,1]})"}) {
        const auto floor = read<QvMDungeon>(text);
        std::vector<int> placed;
        const auto place = [&](const QvMDungeonItem* entry) { placed.push_back(entry->item->id); };
        // This first call meets a floor without entries and must place nothing; the single 101
        // expected below comes from the second call.
        floor->getItemRamdom(place);
        floor->addItem(read<QvMDungeonItem>(R"({"n":1,"i":999})"));
        floor->addItem(read<QvMDungeonItem>(R"({"n":2,"i":101,"p":5})"));
        floor->getItemRamdom(place);
        EXPECT_THAT(placed, ElementsAre(101)) << text;
    }
}

TEST_F(MasterRecordTest, TheDropBonusRaisesEveryEntry) {
    const auto drops = readValues<DungeonProd>(parse(R"([{"p":30,"k":1},{"p":30,"k":2}])"));
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        // Seeding twice with the same number reveals the roll that getRandom is about to use. With
        // the bonus of 10 both entries rise from 30 to 40, so rolls below 40 give the first, those
        // below 80 the second and the rest nothing. Were the bonus added just once, the second
        // limit would be 70.
        rng::seed(seed);
        const int roll = rng::between(0, 100);
        rng::seed(seed);
        EXPECT_EQ(DungeonProd::getRandom(drops, 10).kind, roll < 40 ? 1 : roll < 80 ? 2 : 0) << roll;
    }
}

TEST_F(MasterRecordTest, OnlyDroppedMoneyHasAnAmount) {
    // Item 1 is money and keeps its 50, the herb 101 drops the amount, and the unknown 999 leaves
    // no gift at all.
    EXPECT_EQ(read<QvMDungeonFriend>(R"({"d":{"k":1,"v":50}})")->gift->value, 50);
    EXPECT_EQ(read<QvMDungeonFriend>(R"({"d":{"k":101,"v":50}})")->gift->value, 0);
    EXPECT_FALSE(read<QvMDungeonFriend>(R"({"d":{"k":999,"v":50}})")->gift);
    // An upper end below the lower one yields 0 and not a draw from a reversed range.
    EXPECT_EQ(read<QvMDungeonItem>(R"({"o":{"m":10,"mm":0}})")->getRandomMoney(), 0);
    EXPECT_EQ(read<QvMDungeonItem>(R"({"o":{"m":10,"mm":10}})")->getRandomMoney(), 10);
}

// Nine draws cost 9 x 300 = 2700, while ten use the bundle price of 2800 and bring one extra.
// Without a bundle price the extra is charged as well: 11 x 300 = 3300. The two entries of "a" add
// two more, so ten draws become 13 and cost 13 x 20 = 260 souls. If both prices are given, koban
// win.
TEST_F(MasterRecordTest, GachaCosts) {
    const struct {
        const char* gacha;
        int draws;
        int count;
        std::string cost;
    } cases[] = {
        {R"({})", 10, 10, "! 免費 !"},
        {R"({"p":300,"o":{"p":2800,"c":1}})", 9, 9, "小判 2700 枚"},
        {R"({"p":300,"o":{"p":2800,"c":1}})", 10, 11, "小判 2800 枚"},
        {R"({"p":300,"f":5,"o":{"c":1}})", 10, 11, "小判 3300 枚"},
        {R"({"f":20,"o":{"c":1,"a":[4,5]}})", 10, 13, "友情魂 260 個"},
        {R"({"p":-1})", 1, 1, ""},
    };
    for (const auto& expected : cases) {
        const auto gacha = read<QvMGacha>(expected.gacha);
        EXPECT_EQ(gacha->getCount(expected.draws), expected.count) << expected.gacha;
        EXPECT_EQ(gacha->getCostText(expected.draws), expected.cost);
    }
}

TEST_F(MasterRecordTest, LimitsHoldOnceTheCounterReachesThem) {
    // The counter stands at 2, so a limit of 3 still allows a draw and a limit of 2 does not. A
    // limit with key and value 0, or none at all, never blocks.
    params()->setData(parse(R"([{"k":300,"v":2}])"));
    EXPECT_TRUE(read<QvMGacha>(R"({"l":{"d":{"g":1,"k":0,"v":0}}})")->checkDaysCount());
    EXPECT_TRUE(read<QvMGacha>(R"({"l":{"d":{"k":300,"v":3}}})")->checkDaysCount());
    EXPECT_FALSE(read<QvMGacha>(R"({"l":{"d":{"k":300,"v":2}}})")->checkDaysCount());
    EXPECT_TRUE(read<QvMPurchase>("{}")->checkLimit());
    EXPECT_FALSE(read<QvMPurchase>(R"({"l":{"k":300,"v":2}})")->checkLimit());
}

TEST_F(MasterRecordTest, AQuestShowsItsFirstRewardUntilItIsCleared) {
    const QvMQuest* quest = QvDMaster::findQuest(12);
    EXPECT_THAT(textsOf(quest->createListMenu()), ElementsAre("初陣", "完成報酬　小判 5 枚"));
    EXPECT_THAT(textsOf(quest->createDetailView()),
                ElementsAre("初陣", "迷宮", "竹林", "1層", "5層", "任務內容", "去吧", "初次完成報酬", "小判 5 枚"));

    // Once quest 12 is recorded as cleared, the rows switch from "r1", five koban, to "r2", 100
    // coins, and the caption no longer speaks of a first time.
    QvDQuest::getInstance()->setClear(parse(R"([{"i":12,"c":1}])"));
    EXPECT_THAT(textsOf(quest->createListMenu()), ElementsAre("初陣", "完成報酬　100 錢"));
    EXPECT_THAT(textsOf(quest->createDetailView()), testing::IsSupersetOf({"完成報酬", "100 錢"}));

    // Quest 601 counts its daily runs under key 401, so a counter of 1 against its limit of 3
    // reads 1/3.
    params()->setData(parse(R"([{"k":401,"v":1}])"));
    EXPECT_THAT(textsOf(QvDMaster::findQuest(601)->createListMenu()), ElementsAre("祭", "每天限制　1/3 次"));
}

TEST_F(MasterRecordTest, ARowsIconHasTheColourOfItsKindOrItsOwn) {
    // The colour changes between ids 499 and 500, even within the same event. A colour of its own
    // needs three numbers; with two the row keeps the colour of its kind.
    const std::pair<const char*, Color3> cases[] = {
        {R"({"i":499,"ei":3})", {147, 190, 195}},
        {R"({"i":500,"ei":3})", {183, 164, 91}},
        {R"({"i":500,"o":{"cl":[1,2]}})", {163, 193, 154}},
        {R"({"i":500,"o":{"cl":[1,2,3]}})", {1, 2, 3}},
    };
    for (const auto& [text, color] : cases) {
        const Node* icon = read<QvMQuest>(text)->createListMenu()->getChildByTag(QvMQuest::kTagRowIcon);
        EXPECT_EQ(icon->getColor(), color) << text;
    }
}

TEST_F(MasterRecordTest, AnEventGathersItsQuestsAndShowsItsEnd) {
    const auto event = read<QvMQuestEvent>(R"({"i":3,"n":"夏祭","et":"8月"})");
    EXPECT_EQ(event->nodeKind, QvMQuestNode::NodeKind::Event);
    EXPECT_THAT(idsOf(event->quests), ElementsAre(601));
    EXPECT_THAT(textsOf(event->createListMenu()), ElementsAre("夏祭", "8月 到期"));
    // This end date is shown as "no limit" and not as a date.
    event->endText = "2030年01月01日 00時00分";
    EXPECT_THAT(textsOf(event->createListMenu()), ElementsAre("夏祭", "無限期"));

    // An event collects its quests by their "ei" when it is read, so it is read anew after the
    // quests are replaced. They keep the order of the table.
    cache()->setQuest(parse(R"([{"i":700,"ei":3},{"i":701,"ei":4},{"i":702,"ei":3}])"));
    EXPECT_THAT(idsOf(read<QvMQuestEvent>(R"({"i":3})")->quests), ElementsAre(700, 702));
}

}  // namespace
