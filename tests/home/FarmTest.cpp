/*
 * Tests the farm screen against prepared server answers, from the early price to the way a request
 * holds the screen. openFarm sets the parameters and queues the answer before the layer is added,
 * since the layer asks for its plots when it opens. From there the tests press labels or pictures,
 * advance time and watch hub->waiting, which stops the countdown while it is set.
 */
#include "data/store/QvDItem.h"
#include "engine/platform/HttpInterceptor.h"
#include "flow/HubDialogTest.h"
#include "flow/dialogs/ItemSelectLayer.h"
#include "home/farm/FarmLayer.h"

namespace {

constexpr const char* kFirstPlot = "村長支援za田";

class FarmTest : public HubDialogTest {
protected:
    void openFarm(const std::string& plots) {
        QvSystem::getInstance()->setTutorialPopup(9);
        QvDParam::getInstance()->setData(json::parse(R"([{"k":11,"v":100}])").get());
        QvDParam::getInstance()->setMaster(json::parse(R"([{"g":50,"k":2,"v":2}])").get());
        answerWith(R"("f":[)" + plots + "]");
        hub->addMainLayer(FarmLayer::create());
        settle();
    }
};

TEST(FarmPrice, IsOneKobanForEachStartedBlock) {
    // The second argument is the minutes in a block: 600 s fill one block of 10 minutes and 601 s
    // start a second; with blocks of 1 minute, 601 s start eleven.
    EXPECT_EQ(FarmLayer::getEarlyPrice(1, 10), 1);
    EXPECT_EQ(FarmLayer::getEarlyPrice(600, 10), 1);
    EXPECT_EQ(FarmLayer::getEarlyPrice(601, 10), 2);
    EXPECT_EQ(FarmLayer::getEarlyPrice(601, 0), 11) << "a block of no minutes counts as one";
}

TEST_F(FarmTest, AHarvestWithoutGoodsOrPlotsStillRedrawsAndFreesTheHub) {
    openFarm(R"({"x":1,"si":601,"t":0,"ct":300})");
    ASSERT_TRUE(shows("追加田地"));
    press(kFirstPlot);
    // The empty list answers the crop request that the second press sends, so the redraw must cope
    // with no plots.
    answerWith(R"("f":[])");
    press(kFirstPlot);

    EXPECT_EQ(requests.back().path, "Farm/crop");
    EXPECT_FALSE(hub->waiting);
    EXPECT_FALSE(shows(kFirstPlot));
    EXPECT_FALSE(shows("追加田地"));
    EXPECT_EQ(picture("102.100.4.png"), nullptr);
}

TEST_F(FarmTest, TheCountdownGrowsTheCropAndPausesWhileTheHubWaits) {
    openFarm(R"({"x":1,"si":601,"t":20,"ct":20},{"x":2,"si":601,"t":3,"ct":0})");
    EXPECT_FALSE(shows("追加田地")) << "at the most plots";

    hub->waiting = true;
    runSeconds(30);
    EXPECT_NE(picture("102.100.1_1.png"), nullptr);
    EXPECT_FALSE(shows("可收穫！"));

    hub->waiting = false;
    // The 30 s of waiting took nothing off: 8 s now leave 12 of the first plot's 20 s and use up
    // the second plot's 3 s.
    runSeconds(8);
    EXPECT_NE(picture("102.100.2.png"), nullptr);
    EXPECT_TRUE(shows("可收穫！")) << "the plot without a growing time";
}

TEST_F(FarmTest, TheSeedPickerStaysAndTheHubWaitsUntilTheSeedIsPlanted) {
    const auto pickerIsOpen = [this] { return !findAll<ItemSelectLayer>(scene).empty(); };
    const auto timeLeft = [] {
        const std::vector<std::string> shown = texts();
        const auto found =
            std::ranges::find_if(shown, [](const std::string& text) { return text.find("距離") != text.npos; });
        return found == shown.end() ? std::string() : *found;
    };
    QvDItem::getInstance()->setBox(json::parse(R"({"601":2})").get());
    openFarm(R"({"x":1,"si":0,"t":0,"ct":0},{"x":2,"si":601,"t":200,"ct":300})");
    press(kFirstPlot);
    press(kFirstPlot);
    const RefPtr<Sprite> seed = picture("004/601.pvr.ccz");
    press(seed);

    // The answer to the planting is held back.
    std::function<void()> answer;
    // The wrapped callback stores the real one with its response instead of calling it, so the
    // test decides when the answer arrives. Both are copied, as they are used after this call has
    // returned.
    http::setInterceptor([&answer](const HttpRequest&, http::Callback callback) {
        return [&answer, callback](const HttpResponse& response) {
            answer = [callback, response] { callback(response); };
        };
    });
    answerWith(R"("f":[{"x":1,"si":601,"t":300,"ct":300},{"x":2,"si":601,"t":200,"ct":300}])");
    const std::string before = timeLeft();
    press(seed);
    runSeconds(3);
    http::setInterceptor({});
    ASSERT_TRUE(answer);
    EXPECT_EQ(requests.back().path, "Farm/set");
    EXPECT_TRUE(hub->waiting);
    EXPECT_EQ(timeLeft(), before);
    EXPECT_TRUE(pickerIsOpen());

    answer();
    settle();
    EXPECT_TRUE(shows("種下了"));
    EXPECT_FALSE(hub->waiting);
    EXPECT_TRUE(pickerIsOpen());
    press("確定");
    EXPECT_FALSE(pickerIsOpen());
    EXPECT_FALSE(hub->waiting);
}

TEST_F(FarmTest, TheShopOpenedOverASlowAnswerWaitsForIt) {
    openFarm(R"({"x":1,"si":0,"t":0,"ct":0})");
    requests.clear();
    static_cast<FarmLayer*>(hub->getMainLayer())->startGetFarm();
    hub->showPurchasePoint();
    EXPECT_EQ(requests.size(), 1U);

    // showPurchasePoint has sent nothing so far; the shop's own request follows once frames run
    // and the farm's answer is in.
    runFrames(2);
    ASSERT_GE(requests.size(), 2U);
    EXPECT_THAT(requests[1].path, testing::StartsWith("Purchase/"));
}

}  // namespace
