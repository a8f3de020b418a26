/*
 * Checks what the shrine charges, what its shop refuses and how its screens cope with broken
 * input. The first two tests fill the player's stores from JSON, then ask ShrineRules directly and
 * compare the wording of its answer. The last two open real layers through the inherited hub
 * fixture, set the server's reply with answerWith before the step that needs it, and let the
 * screen settle before looking at it.
 */
#include "commerce/shrine/LotteryHelperLevelUpLayer.h"
#include "commerce/shrine/LotteryMenuLayer.h"
#include "commerce/shrine/ShrineRules.h"
#include "data/master/QvMGacha.h"
#include "data/master/QvMShop.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "flow/HubDialogTest.h"
#include "flow/talk/QvTalkLayer.h"

using testing::HasSubstr;

namespace {

class ShrineTest : public HubDialogTest {
protected:
    // The parsed document is a temporary that dies with the return statement, so a record read
    // here must not keep pointers into it.
    template <class Record>
    static RefPtr<Record> read(const std::string& text) {
        return readRecord<Record>(json::parse(text).get());
    }
};

// Ten draws at 150 cost 1500, exactly the 1200 paid and 300 free koban together, so nothing is
// left. One bonus draw makes it 11 x 150 = 1650, which is too much. With "f":0 under "l" the free
// koban do not count and 1200 falls short of 1500.
TEST_F(ShrineTest, ADrawIsPaidFromThePurseThatItsGachaNames) {
    // The player has 1200 paid koban, 300 free ones and 500 souls.
    const struct {
        const char* gacha;
        int draws;
        bool affordable;
        const char* ending;
    } cases[] = {
        {R"({"p":150,"l":{"f":1}})", 10, true, "(小判 1500 >> 0)"},
        {R"({"p":150,"l":{"f":1},"o":{"c":1}})", 10, false, "小判 1650 枚\n(持有小判 1500 )\n\n要購買小判嗎？"},
        {R"({"p":150,"l":{"f":0}})", 10, false, "(持有付費小判 1200 )\n\n要購買小判嗎？"},
        {R"({"f":501})", 1, false, "(持有友情魂 500 )\n"},
        {R"({"p":0})", 10, true, "可以嗎？\n\n! 免費 !"},
    };
    for (const auto& test : cases) {
        const auto question = ShrineRules::askAboutDraw(*read<QvMGacha>(test.gacha), test.draws, *QvDUser::getData());
        EXPECT_EQ(question.affordable, test.affordable) << test.gacha;
        EXPECT_THAT(question.message, testing::EndsWith(test.ending));
    }
}

TEST_F(ShrineTest, AnArticleIsRefusedOnlyBeyondItsPriceLimitOrRoom) {
    QvDParam::getInstance()->updateData(
        json::parse(R"([{"k":11,"v":10},{"k":1099,"v":1},{"k":1199,"v":1},{"k":1200,"v":1}])").get());
    // Seven pieces lie in a box with room for ten, so buying three more fits exactly and four are
    // refused.
    QvDItem::getInstance()->setBox(json::parse(R"({"101":7})").get());
    QvDHelper::getInstance()->setData(json::parse(R"([{"i":2}])").get());
    QvDUser::getInstance()->setDataMedia(json::parse(R"([{"k":2,"v":4}])").get());

    // Cases sit in pairs on both sides of a boundary: 1500 koban buy a price of 1500 but not 1501,
    // and a counter at 1 passes a limit of 2 but not of 1. Counter 1199 is worded as a daily
    // limit, its neighbour 1200 and the lower 1099 as purchase limits.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"t":2,"v":1,"p":1500})", "allowed"},
        {R"({"t":2,"v":1,"p":1501})", "(持有小判 1500 枚)"},
        {R"({"t":2,"v":1,"l":{"k":1199,"v":2}})", "allowed"},
        {R"({"t":2,"v":1,"l":{"k":1199,"v":1}})", "(每日限制　1/1)"},
        {R"({"t":2,"v":1,"l":{"k":1099,"v":1}})", "(購買限制　1/1)"},
        {R"({"t":2,"v":1,"l":{"k":1200,"v":1}})", "(購買限制　1/1)"},
        {R"({"t":3,"k":102,"v":3})", "allowed"},
        {R"({"t":3,"k":102,"v":4})", "(道具倉庫　7/10)"},
        {R"({"t":5,"k":1})", "allowed"},
        {R"({"t":5,"k":2})", "「茶丸」\n已持有。"},
        {R"({"t":7,"k":3,"v":4})", "allowed"},
        {R"({"t":7,"k":2,"v":4})", "已持有。"},
    };
    for (const auto& [article, verdict] : cases) {
        const auto refusal = ShrineRules::purchaseRefusal(*read<QvMShop>(article), *QvDUser::getData());
        EXPECT_THAT(refusal.value_or("allowed"), HasSubstr(verdict)) << article;
    }
}

TEST_F(ShrineTest, TheTutorialEndsEvenWhenItsClosingTalkIsDamaged) {
    const int number = static_cast<int>(TutorialTalk::Closing);
    const std::string talk = QvTalkLayer::getExistTalkFilePath(QvTalkLayer::TalkLayerEvent::Tutorial, number, 0);
    std::filesystem::create_directories(Qv::getResoucePath() + "091");
    // The stream is a temporary, so the file is closed and flushed before createTutorial reads it.
    std::ofstream(Qv::getResoucePath() + talk) << "damaged";
    ASSERT_EQ(QvTalkLayer::createTutorial(TutorialTalk::Closing), nullptr);

    QvSystem::getInstance()->setTutorialStep(TutorialStep::GachaDrawn);
    answerWith("");
    screen->openScreen<LotteryMenuLayer>();
    for (int round = 0; round < 3; ++round) settle();
    EXPECT_EQ(QvSystem::getInstance()->getTutorialStep(), TutorialStep::None);
    EXPECT_TRUE(shows("蛤蟆金庫"));
    warnings.clear();
}

TEST_F(ShrineTest, AnOfferingThatIsAcceptedWithoutItsHelperIsAServerError) {
    QvDItem::getInstance()->setBox(json::parse(R"({"101":7})").get());
    LotteryHelperLevelUpLayer* altar = make<LotteryHelperLevelUpLayer>();
    altar->setHelper(QvDHelper::getInstance()->addData(json::parse(R"({"i":2})").get()));
    hub->addMainLayer(altar);
    settle();
    press(picture("004/b.pvr.ccz"));
    press("x7");
    press("x7");
    altar->removeModalLayer();
    settle();

    // The reply lowers the box to six but brings no helper record, so the layer must not announce
    // a success.
    answerWith(R"("ib":{"101":6})");
    press("強化開始");
    EXPECT_TRUE(shows("( 500 )"));
    EXPECT_FALSE(shows("強化成功"));
}

}  // namespace
