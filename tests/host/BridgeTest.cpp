/*
 * Exercises the calls between the game and its Java activity: texts and links, the device token,
 * purchases and adverts. The fixture starts an activity in the test's home folder and, at its end,
 * expects no warnings. Results come back between frames, so the tests make a call, play some
 * frames, and then look at what a callback or delegate heard. StoreTest and AdvertTest build on
 * this fixture and collect those results as a code or as a string of events.
 */
#include <fmt/ranges.h>
#include <openssl/hmac.h>

#include "embedded/EmbeddedJava.h"
#include "engine/platform/Jni.h"
#include "flow/purchase/QvPurchase.h"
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
    // Some calls below have no expectation of their own: a Java method that cannot be called
    // leaves a warning, which fails the test here. A test that provokes warnings must take them
    // out first.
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
        // Not handed over: the link before it is still the last one that Java received.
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
    // The token belongs to the home folder: it survives a restart there, and another folder gets a
    // new one.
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

class StoreTest : public BridgeTest {
protected:
    /// The code with which the game's purchase controller hears of the store, or 0.
    static int outcomeOf(const std::function<void()>& steps) {
        int heard = 0;
        QvPurchase* purchase = QvPurchase::getInstance();
        QvPurchase::removeReceipt();
        // Both callbacks write to a local variable, so neither may run after this method has
        // returned.
        purchase->startCallback = [&](QvPurchase::FinishCode code) { heard = static_cast<int>(code); };
        purchase->finishCallback = [&](QvPurchase::FinishCode code, QvMPurchase*) { heard = static_cast<int>(code); };
        steps();
        EXPECT_EQ(heard, 0) << "a result came inside the call";
        play(2);
        purchase->init();
        return heard;
    }

    static int buy(const std::string& button) {
        return outcomeOf([&] {
            // The quote in the product id would break a receipt whose JSON was put together
            // without escaping.
            QvNative::startPurchase(kText + "\"");
            tapText(button);
        });
    }

    static std::string sign(const std::string& receipt) {
        const JsonDocument settings = json::parseFile(paths::kSettings);
        const std::string key = json::getString(json::member(settings.get(), "store"), "receiptKey");
        std::array<unsigned char, 32> digest;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(), digest.data(), nullptr);
        // Two hex digits a byte turn the 32-byte digest into 64 characters; without the zero
        // padding a byte such as 0x0a would shorten it.
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }
};

TEST_F(StoreTest, OnlyAPaymentGivesAReceiptAndEachIsSignedAndNew) {
    EXPECT_EQ(buy("放棄"), 401);
    EXPECT_EQ(buy("模擬失敗"), 402);
    EXPECT_EQ(buy("付款"), 200);
    const std::string receipt = QvPurchase::getReceipt();
    EXPECT_EQ(json::getString(json::parse(receipt).get(), "productId"), kText + "\"");
    EXPECT_EQ(QvPurchase::getSignature(), sign(receipt));
    EXPECT_EQ(buy("付款"), 200);
    EXPECT_NE(QvPurchase::getReceipt(), receipt);
    EXPECT_FALSE(QvNative::restorePurchase());
}

TEST_F(StoreTest, AnInterruptedOrderOutlivesTheActivityAndIsDeliveredOnce) {
    // The interrupted order is reported as a failure, yet it stays pending and comes back with 200
    // after a new activity has started.
    EXPECT_EQ(buy("模擬中斷"), 402);
    embedded::startActivity(paths::kSettings, home);
    EXPECT_EQ(outcomeOf([] { EXPECT_TRUE(QvNative::restorePurchase()); }), 200);
    EXPECT_TRUE(QvPurchase::checkRestore());
    EXPECT_FALSE(QvNative::restorePurchase());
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
        // The 90 frames get the advert under way before the step in meanwhile; 360 more let it
        // reach its end, whichever that is.
        play(90);
        meanwhile();
        play(6 * 60);
        EXPECT_THAT(texts(), IsEmpty());
        return std::exchange(events, {});
    }

    std::string events;
};

TEST_F(AdvertTest, EveryShowingEndsAndOnlyAWholeOneIsRewarded) {
    // A tap in the corner does not cut the showing short, while skipping it or replacing its scene
    // closes it without the reward.
    EXPECT_EQ(show([] { tap({10, 10}); }), "start rewarded closed ");
    EXPECT_EQ(show([] { tapText("略過"); }), "start closed ");
    EXPECT_EQ(show([] { Director::getInstance()->replaceScene(Scene::create()); }), "start closed ");
    // An advert set to break has started before it fails; one set to fail does not start.
    ASSERT_TRUE(embedded::setAdvertOutcome("break"));
    EXPECT_EQ(show([] {}), "start fail ");
    ASSERT_TRUE(embedded::setAdvertOutcome("fail"));
    EXPECT_EQ(show([] {}), "fail ");
}

}  // namespace
