#include "embedded/EmbeddedJava.h"
#include "engine/platform/Jni.h"
#include "frame/GameNativeHelper.h"
#include "frame/QvNative.h"
#include "frame/ZjAdManager.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

/// Its last character lies outside the BMP.
const std::string kText = "救援 é 𠮷";

class BridgeTest : public GameTest {
protected:
    BridgeTest() { embedded::startActivity(paths::kSettings, home); }
    ~BridgeTest() override { EXPECT_THAT(warnings, IsEmpty()); }

    static void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            embedded::endFrame();
        }
    }
};

TEST_F(BridgeTest, TextsReachJavaWhole) {
    for (const auto share : {QvNative::openLINE, QvNative::openTwitter, QvNative::openShare}) {
        QvNative::openURL("https://example.org/" + kText);
        QvNative::openURL("file:///etc/passwd");
        EXPECT_EQ(embedded::getHandedOver(), "https://example.org/" + kText);
        EXPECT_TRUE(share(kText));
        EXPECT_EQ(embedded::getHandedOver(), kText);
    }
    GameNativeHelper::showToast(kText);
    EXPECT_THAT(texts(), ElementsAre(kText));
    play(4 * 60);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(BridgeTest, JavaHasEveryOtherMethodThatTheGameCalls) {
    QvNative::openAppReview();
    GameNativeImpl::getInstance()->initAnalytics();
    GameNativeHelper::analyticsRegister(kText, "new_user");
    GameNativeHelper::analyticsLogin(kText, kText);
    ZjAdManager::getInstance()->init();
    play(1);

    const std::string token = QvNative::getDeviceToken();
    embedded::startActivity(paths::kSettings, home);
    EXPECT_EQ(QvNative::getDeviceToken(), token);
    embedded::startActivity(paths::kSettings, home + "other");
    EXPECT_THAT(QvNative::getDeviceToken(), AllOf(Ne(token), Not(IsEmpty())));
}

TEST_F(BridgeTest, AMethodThatIsMissingOrThrowsDoesNothing) {
    EXPECT_FALSE(jni::callBool({"quenthal/Nobody", "ask", "()Z"}));
    EXPECT_FALSE(jni::callBool({"quenthal/QuenthalActivity", "restorePurchase", "(I)Z"}, {1}));
    writeFile("host", "a file where the activity wants its folder");
    EXPECT_EQ(QvNative::getDeviceToken(), "");
    EXPECT_THAT(std::exchange(warnings, {}), SizeIs(3));
    EXPECT_TRUE(QvNative::openShare(kText));
}

TEST_F(BridgeTest, ARescueCodeArrivesBetweenFrames) {
    embedded::openRescueLink(kText);
    EXPECT_EQ(QvSystem::getInstance()->receiveRescueCode, "");
    play(1);
    EXPECT_EQ(QvSystem::getInstance()->receiveRescueCode, kText);
}

class AdvertTest : public BridgeTest, public ZjAdPlayDelegate {
protected:
    void onAdFail() override { events += "fail "; }
    void onAdStart() override { events += "start "; }
    void onAdClosed() override { events += "closed "; }
    void onAdRewarded() override { events += "rewarded "; }

    /// What the delegate hears of one showing.
    std::string show(const std::function<void()>& meanwhile) {
        EXPECT_TRUE(ZjAdManager::getInstance()->isRewardAdReady());
        ZjAdManager::getInstance()->showRewardAd(this);
        EXPECT_EQ(events, "");
        play(90);
        meanwhile();
        play(6 * 60);
        EXPECT_THAT(texts(), IsEmpty());
        return std::exchange(events, {});
    }

    std::string events;
};

TEST_F(AdvertTest, EveryShowingEndsAndOnlyAWholeOneIsRewarded) {
    EXPECT_EQ(show([] { tap({10, 10}); }), "start rewarded closed ");
    EXPECT_EQ(show([] { tapText("略過"); }), "start closed ");
    EXPECT_EQ(show([] { Director::getInstance()->replaceScene(Scene::create()); }), "start closed ");
    ASSERT_TRUE(embedded::setAdvertOutcome("break"));
    EXPECT_EQ(show([] {}), "start fail ");
    ASSERT_TRUE(embedded::setAdvertOutcome("fail"));
    EXPECT_EQ(show([] {}), "fail ");
}

}  // namespace
