/*
 * Opens the departure dialog and the quest and rescue lists in a hub scene and checks what they
 * show and which helper goes along; one plain test counts the bath's variants. The fixture fills
 * the mob and helper stores first, and a test changes them further before it creates a layer.
 */
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDMob.h"
#include "dungeon/quest/BathHealingAnimationLayer.h"
#include "dungeon/quest/Bathhouse.h"
#include "dungeon/quest/QuestConfirmLayer.h"
#include "dungeon/quest/QuestGroupLayer.h"
#include "dungeon/rescue/RescueHistoryLayer.h"
#include "dungeon/rescue/RescueListLayer.h"
#include "flow/HubDialogTest.h"
#include "flow/Tutorial.h"

namespace {

class BathhouseTest : public HubDialogTest {
protected:
    // Helper 2 is taken along from the start, so the id alone tells whether a dialog has exchanged
    // it.
    BathhouseTest() {
        frames::addSheet(Bathhouse::kSheet);
        QvDMob::getInstance()->setData(json::parse(R"({"i":1,"b":1,"n":"燈丸","e":1,"h":9})").get());
        QvDHelper::getInstance()->setData(json::parse(R"([{"i":1},{"i":2}])").get());
        QvDHelper::getInstance()->setHavingHelper(QvDHelper::getInstance()->getHelperWithID(2), false);
    }

    void visit(MainLayers* next) {
        hub->addMainLayer(next);
        settle();
        settle();
        runSeconds(2);
    }

    static int helperTakenAlong() { return QvDHelper::getInstance()->getHavingHelper()->master->id; }
};

TEST_F(BathhouseTest, DepartureShowsTheCarriedPiecesAndALentHelperInPlaceOfTheOwn) {
    QvDEquip* equipment = QvDEquip::getInstance();
    for (QvOEquip* piece : equipment->setData(
             json::parse(R"([{"x":1,"i":1001,"c":100},{"x":2,"i":1002,"v":3,"c":20},{"x":3,"i":2001,"c":100}])")
                 .get())) {
        equipment->addHavingEquip(piece);
    }
    open(QuestConfirmLayer::create(QvDMaster::findQuest(602)));
    shot("departure");
    EXPECT_TRUE(shows("任務\n限定"));
    EXPECT_FALSE(shows("空"));
    EXPECT_EQ(helperTakenAlong(), 2);
}

TEST_F(BathhouseTest, ANewPlayerIsHandedTheFirstHelperAndCannotUseItems) {
    // Must precede the creation of the layer. The fixture chose helper 2, so id 1 afterwards is
    // the dialog's doing.
    QvSystem::getInstance()->setTutorialStep(TutorialStep::Registered);
    open(QuestConfirmLayer::create(QvDMaster::findQuest(501)));
    EXPECT_EQ(helperTakenAlong(), 1);
    EXPECT_FALSE(shows("使用道具"));
}

TEST_F(BathhouseTest, DepartureWithoutAQuestClosesAndFreesTheHub) {
    EXPECT_FALSE(open(QuestConfirmLayer::create(make<QvORescue>()))->isRunning());
    EXPECT_FALSE(hub->waiting);
}

TEST_F(BathhouseTest, EmptyListsShowTheSignAndSaySo) {
    QvDUser::getData()->group = 0;
    // The references keep the layers alive until their turn, as the visits to earlier rows run
    // frames in between.
    const std::pair<RefPtr<MainLayers>, std::string> cases[] = {
        {QuestGroupLayer::create(), "正施工呢"},
        {RescueListLayer::create(), "沒有妖精"},
        {RescueListLayer::createFriendList(), "沒有好友"},
        {RescueHistoryLayer::create(), "願意救你的恩人"},
    };
    for (const auto& [list, remark] : cases) {
        visit(list);
        EXPECT_TRUE(shows(remark)) << remark;
        EXPECT_NE(picture("100.015.70.png"), nullptr) << remark;
    }
}

TEST_F(BathhouseTest, RequestsFromUnknownQuestsAndEndedEventsHaveNoRow) {
    // 甲 names quest 9999 and 乙 quest 611, and neither gets a row. 丙 keeps its row although its
    // "mi" is 9999, so that number alone does not drop a request.
    answerWith(R"("r":[{"n":"甲","qi":9999,"v":1},{"n":"乙","qi":611,"v":1},{"n":"丙","qi":601,"v":1,"mi":9999}],
                  "q":[{"i":1,"n":"燈籠祭"}])");
    visit(RescueListLayer::create());
    EXPECT_FALSE(shows("甲"));
    EXPECT_FALSE(shows("乙"));
    EXPECT_TRUE(shows("丙"));
}

TEST(Bath, ThreeInFourBathsArePlainAndOneInTwentyIsTheRarest) {
    std::array<int, 3> counts{};
    // Each roll from 1 to 100 is taken once, so the counts are exact shares and need no tolerance.
    // A variant outside 0 to 2 makes at() throw.
    for (int roll = 1; roll <= 100; ++roll) ++counts.at(BathHealingAnimationLayer::variantFor(roll));
    EXPECT_THAT(counts, testing::ElementsAre(75, 20, 5));
}

}  // namespace
