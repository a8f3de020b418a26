/*
 * Reads single owned records from short JSON texts and checks what they derive from them: values,
 * limits, levels, and the texts and colours of the buttons and views they build. A record finds
 * its master by the id in its JSON, so tests that need special rows write a table or set
 * parameters before they use the record. Views take their texts when they are built, which is why
 * a test changes the record first and then builds a new view. The checks sit on both sides of a
 * boundary where there is one, so a changed comparison shows.
 */
#include "DataTest.h"
#include "data/RecordSupport.h"
#include "data/owned/QvOFarm.h"
#include "data/owned/QvOFriend.h"
#include "data/owned/QvOItemBox.h"
#include "data/owned/QvOMarket.h"
#include "data/owned/QvOMob.h"
#include "data/owned/QvORescue.h"
#include "data/owned/QvOUser.h"
#include "engine/core/Utf8.h"

namespace {

using Situation = QvMHelperTalk::HelperTalkType;
using OwnedRecordTest = DataTest;

// The source holds two pieces, so the third `outputItem` has nothing to give and `inputItem`
// passes that on as null. The second piece lands in the box made for the first, hence the same
// pointer and a single id in the list.
TEST_F(OwnedRecordTest, ItemsMoveBetweenBoxesOneAtATime) {
    const RefPtr source = QvOItemBox::create(101, 2);
    const RefPtr button = source->createMenu();
    RecordList<QvOItemBox> boxes;
    QvOItemBox* first = QvOItemBox::inputItem(boxes, source->outputItem());
    EXPECT_EQ(QvOItemBox::inputItem(boxes, source->outputItem()), first);
    EXPECT_EQ(QvOItemBox::inputItem(boxes, source->outputItem()), nullptr);

    ASSERT_THAT(idsOf(boxes), ElementsAre(101));
    EXPECT_EQ(first->count, 2);
    // The button keeps the count it was built with, although the source is empty by now; only
    // `updateCounter` brings it up to date.
    EXPECT_THAT(textsOf(button), ElementsAre("x2"));
    source->updateCounter(button);
    EXPECT_THAT(textsOf(button), ElementsAre("x0"));
}

TEST_F(OwnedRecordTest, WearScalesTheMastersValueButNotTheEnhancement) {
    const auto piece = read<QvOEquip>(R"({"i":1001,"x":7,"v":4,"c":51,"o":[{"k":111,"v":2}]})");
    const RefPtr twin = piece->copy();
    // 19 is the enhancement of 4 plus 15 from the worn master value. The penalty halves the
    // condition in whole numbers, 51 to 25. Adding 90 would pass 100, and the 34 that follows is 4
    // plus the full 30, of which 51 percent had been 15.
    EXPECT_EQ(piece->getValue(), 19);
    piece->failurePenalty();
    EXPECT_EQ(piece->condition, 25);
    piece->addCondition(90);
    EXPECT_EQ(piece->getValue(), 34);

    // The copy shares neither condition nor options with its original, so wear and the clearing
    // here must not reach it.
    piece->options.clear();
    EXPECT_EQ(twin->condition, 51);
    EXPECT_EQ(twin->options.size(), 1u);
    EXPECT_EQ(read<QvOEquip>(R"({"i":1001})")->condition, 0);
}

TEST_F(OwnedRecordTest, EquipmentBadges) {
    using enum QvOEquip::EffectType;
    const auto piece = read<QvOEquip>(R"({"i":1001,"c":100})");
    EXPECT_THAT(textsOf(piece->createMenu(WithWear)), IsEmpty());

    // The label turns from white to the warning colour at 30, not below it. The text is the wear,
    // not the condition: 30 left reads as 70%, and an unworn piece without enhancement has no
    // text.
    piece->condition = 31;
    EXPECT_EQ(findAll<Label>(piece->createMenu(WithWear)).at(0)->getColor(), kWhite);
    piece->condition = 30;
    EXPECT_EQ(findAll<Label>(piece->createMenu(WithWear)).at(0)->getColor(), Color3(245, 190, 180));

    piece->value = 3;
    EXPECT_THAT(textsOf(piece->createSprite(Plain)), ElementsAre("+3"));
    EXPECT_THAT(textsOf(piece->createSprite(WithWear)), ElementsAre("+3", "70%"));
}

TEST_F(OwnedRecordTest, AHelperHasTheOptionsOfItsLevel) {
    // 31 and 32 stand on either side of the step at which the second option joins the first. The
    // options add up over the levels, and the same key may appear twice.
    EXPECT_THAT(read<QvOHelper>(R"({"i":1,"e":31})")->getOption(), ElementsAre(QvOOption(111, 2)));
    EXPECT_THAT(read<QvOHelper>(R"({"i":1,"e":32})")->getOption(), ElementsAre(QvOOption(111, 2), QvOOption(111, 5)));
    EXPECT_FLOAT_EQ(read<QvOHelper>(R"({"i":1,"e":14})")->getExpPercent(), 25);
}

// At intimacy 80 the lines for 30 and 70 are in reach, while 20 is too far below and 100 too far
// above. The rows for another situation or another helper carry 80 itself, so they would be heard
// if only the distance counted.
TEST_F(OwnedRecordTest, AHelperSpeaksTheLinesNearItsIntimacy) {
    writeTable("helper_talk", R"([{"i":1,"t":3,"f":20,"m":"20"}, {"i":1,"t":3,"f":100,"m":"100"},
                                  {"i":1,"t":3,"f":30,"m":"30"}, {"i":1,"t":3,"f":70,"m":"70"},
                                  {"i":1,"t":1,"f":80,"m":"other situation"}, {"i":2,"t":3,"f":80,"m":"other"}])");
    const auto helper = read<QvOHelper>(R"({"i":1,"f":80})");
    helper->master->setTalkWithFile();

    std::map<std::string, int> heard;
    // The empty key counts the silent turns. At intimacy 80 a line is expected in 80 / 2 + 300 =
    // 340 of 1001 turns, so in 680 of 2002; the margin of 70 leaves room for chance.
    for (int turn = 0; turn < 2002; ++turn) ++heard[helper->getTalk(Situation::Hungry, 0)];
    EXPECT_THAT(heard, ElementsAre(testing::Key(""), testing::Key("30"), testing::Key("70")));
    EXPECT_NEAR(heard["30"] + heard["70"], 2 * (80 / 2 + 300), 70);

    // With 1001 in place of 0 chance no longer silences the helper, so one call is enough. A
    // situation without rows still gives an empty text.
    EXPECT_EQ(helper->getTalk(Situation::PickingUp, 1001), "other situation");
    EXPECT_EQ(helper->getTalk(Situation::Walking, 1001), "");
}

TEST_F(OwnedRecordTest, AMobIsHeldToItsLevelLimit) {
    // The experience would carry the mob past level 60, and the 500 hit points are cut to the 130
    // that level allows. A value of -1 is not cut but stands for `kFull`.
    const auto mob = read<QvOMob>(R"({"i":1,"e":40000,"h":500,"ml":60})");
    EXPECT_EQ(mob->getLevel(), 60);
    EXPECT_EQ(mob->hp, 130);
    EXPECT_EQ(read<QvOMob>(R"({"i":1,"h":-1,"ml":60})")->hp, QvOMob::kFull);
}

TEST_F(OwnedRecordTest, AMobWithoutALevelLimitKeepsTheOneItHas) {
    const auto mob = read<QvOMob>(R"({"i":1,"e":40000})");
    EXPECT_EQ(mob->levelLimit, QvOMob::kFirstLevelLimit);
    EXPECT_EQ(mob->getLevel(), QvOMob::kFirstLevelLimit);

    // A second `init` works as an update: a missing "ml" leaves the limit of 80 alone and does not
    // bring back the first limit.
    mob->init(parse(R"({"i":1,"e":40000,"ml":80})"));
    mob->init(parse(R"({"i":1,"e":40000})"));
    EXPECT_EQ(mob->levelLimit, 80);
}

TEST_F(OwnedRecordTest, ThePlayersPurseAndKoban) {
    const auto user = read<QvOUser>(R"({"m":9999990})");
    // The plain sum would overflow an int, so the limit has to be applied without forming it.
    user->addMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(user->money, 9'999'999);

    EXPECT_FALSE(user->checkPoint(0, false));
    user->init(parse(R"({"p":2,"pf":8})"));
    // Without the flag both kinds of points count, 2 + 8 = 10; with it only the 2 of "p" do.
    EXPECT_TRUE(user->checkPoint(10, false));
    EXPECT_FALSE(user->checkPoint(11, false));
    EXPECT_TRUE(user->checkPoint(2, true));
    EXPECT_FALSE(user->checkPoint(3, true));
}

TEST_F(OwnedRecordTest, RescueRewards) {
    params()->setMaster(parse(R"([{"g":40,"k":4,"v":150},{"g":40,"k":5,"v":10}])"));
    // 150 is a percentage: 9 points become 13 in whole numbers, a bonus of 4. For 30 points the
    // bonus would be 15, and the second row holds it to 10.
    EXPECT_EQ(read<QvOFriend>(R"({"r":9})")->getRescueBonus(), 4);
    EXPECT_EQ(read<QvOFriend>(R"({"r":30})")->getRescueBonus(), 10);
    EXPECT_EQ(read<QvORescue>(R"({"qi":12,"v":0})")->getRewardPoint(), 0);
    EXPECT_EQ(read<QvORescue>(R"({"qi":99,"v":5})")->createDetailView(), nullptr);

    const auto rescue = read<QvORescue>(R"({"n":"阿福","qi":12,"v":4})");
    rescue->quest->firstFloor = 2;
    EXPECT_THAT(textsOf(rescue->createDetailView()),
                ElementsAre("！救出任務 ！", "迷宮", "竹林", "2層", "4層", "任務內容", "救出阿福 ！", "達成報酬",
                            "友情魂 9 魂\n(MVP 13 魂)"));
    // Points already earned replace the forecast together with its MVP line, and a bonus adds a
    // line of its own.
    rescue->pointsEarned = 20;
    EXPECT_EQ(textsOf(rescue->createDetailView()).back(), "友情魂 20 魂");
    rescue->bonusEarned = 3;
    EXPECT_EQ(textsOf(rescue->createDetailView()).back(), "友情魂 20 魂\n友情獎勵 +3 魂");
}

TEST_F(OwnedRecordTest, GrowthStages) {
    const auto plot = read<QvOFarm>(R"({"ct":100})");
    // The pairs enclose the changes of stage: the second begins at 70 seconds left of 100, the
    // third at 36 and the fourth at 3.
    const std::pair<int, int> stages[] = {{100, 1}, {71, 1}, {70, 2}, {37, 2}, {36, 3}, {4, 3}, {3, 4}, {0, 4}};
    for (const auto& [secondsLeft, stage] : stages) {
        plot->remainSeconds = secondsLeft;
        EXPECT_EQ(plot->getStatus(), stage) << secondsLeft;
    }
    EXPECT_EQ(read<QvOFarm>(R"({"t":5,"ct":0})")->getStatus(), QvOFarm::kStageRipe);
}

// The kind given to `makeVector` decides in which table an id is looked up. An id of the other
// kind keeps its place in the result, so positions still match the rows, but gets neither master
// nor piece.
TEST_F(OwnedRecordTest, AListingLinksTheGoodsOfItsKind) {
    using enum QvMMultiItem::MultiItemType;
    const Json* listings = parse(R"([{"i":1001,"x":"55","v":2,"n":"阿福"},{"i":101}])");
    const auto asEquipment = QvOMarket::makeVector(Equip, listings);
    EXPECT_EQ(asEquipment[0]->getMasterEquip(), QvDMaster::findEquip(1001));
    EXPECT_EQ(asEquipment[0]->getMasterItem(), nullptr);
    EXPECT_EQ(asEquipment[0]->equip->value, 2);
    EXPECT_EQ(asEquipment[0]->profile->name, "阿福");
    EXPECT_FALSE(asEquipment[1]->master || asEquipment[1]->equip);

    const auto asItems = QvOMarket::makeVector(Item, listings);
    EXPECT_FALSE(asItems[0]->master || asItems[0]->equip);
    EXPECT_EQ(asItems[1]->getMasterItem(), QvDMaster::findItem(101));
}

TEST_F(OwnedRecordTest, TextsFromTheServerAreNoLongerThanItLetsAPlayerWriteThem) {
    const std::string longName = "霧谷妖町的老村長與他的小丸";  // 13 characters
    std::string marks = "a";
    // One letter with 40 combining accents looks like one character but has 41 code points, which
    // shows what the limits count.
    for (int mark = 0; mark < 40; ++mark) marks += "\u0301";
    const auto rescue =
        read<QvORescue>(fmt::format(R"({{"n":"{0}","f":"{0}{0}","mn":"{0}","rc":"{0}","x":"{1}"}})", longName, marks));
    // The same 13 characters meet different limits: 10 for the name, 18 for the comment (13 + 5 of
    // 26) and 8 for the mob's name, while the rescue code keeps its 13.
    EXPECT_EQ(rescue->name, "霧谷妖町的老村長與他");
    EXPECT_EQ(rescue->comment, longName + "霧谷妖町的");
    EXPECT_EQ(rescue->mobName, "霧谷妖町的老村長");
    EXPECT_EQ(rescue->rescueCode, longName);
    // Marks are characters too.
    EXPECT_EQ(utf8::length(rescue->openId), 41u);
    EXPECT_EQ(utf8::length(read<QvOUser>(fmt::format(R"({{"n":"{}"}})", marks))->name), records::kLongestName);

    // What is shown is what was read.
    EXPECT_THAT(textsOf(rescue->createListMenu()), testing::Contains("霧谷妖町的老村長與他"));
    const RefPtr market =
        QvOMarket::create(QvOMarket::GoodsKind::Item, parse(fmt::format(R"({{"on":"{}"}})", longName)));
    ASSERT_TRUE(market);
    EXPECT_EQ(market->sellerName, "霧谷妖町的老村長與他");
}

}  // namespace
