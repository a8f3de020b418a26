/*
 * Starts the application under varied settings, screen sizes and clock readings, and checks the
 * state that results. The GameTest fixture supplies the home folder, file writing and frames. Much
 * of what is tested lives in singletons, so several tests release an instance and fetch it again
 * to see what was stored, or set a shared value back at their end. Time is the virtual wallclock,
 * moved by hand, so the limits are tested to the second.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "engine/ui/HtmlPage.h"
#include "frame/GameNativeHelper.h"
#include "frame/PlatformConfigsManager.h"
#include "frame/QvCodec.h"
#include "frame/ZjAdManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using SystemTest = GameTest;

// Each case spoils the shipped settings in one place and expects the start to throw with a message
// that names the setting. A pattern must match the file's spelling, down to the blank after the
// colon: otherwise the text stays good, nothing is thrown and the case fails.
TEST_F(SystemTest, ABadSettingStopsTheStartAndIsNamed) {
    struct Case {
        const char *from, *to, *complaint;
    };
    // Most cases put something in front of the existing value, so they hold whatever that value
    // is: a 50 for packageMiB would become 0.50, a fraction. The discord case gives the key a
    // number and hands the old text to a key called other. The last case turns all opening braces
    // into brackets, which the closing braces no longer match.
    const Case cases[] = {
        {"\"responseSalt\"", "\"other\"", "request.responseSalt is missing"},
        {"\"talkKey\": \"", "\"talkKey\": \"x", "asset.talkKey must be 32"},
        {"\"iv\": \"", "\"iv\": \"AAAA", "request.iv must be"},
        {"\"api\": \"", "\"api\": \"x", "address.api must be"},
        {"\"discord\":", "\"discord\": 1, \"other\":", "link.discord must be a text"},
        {"\"soundSeconds\": ", "\"soundSeconds\": -", "limits.soundSeconds must be a whole number"},
        {"\"packageMiB\": ", "\"packageMiB\": 0.", "limits.packageMiB must be a whole number"},
        {"\"pageFloats\": 200", "\"pageFloats\": 0.5", "limits.pageFloats must be a whole number"},
        {"{", "[", "not valid JSON"},
    };
    for (const Case& spoiled : cases) {
        // Read afresh for each case, so that one spoiled setting does not hide the complaint about
        // the next.
        std::string text = files::readText(paths::kSettings);
        Qv::replace(text, spoiled.from, spoiled.to);
        writeFile("settings.json", text);
        EXPECT_THAT([&] { createApplication(home + "settings.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(spoiled.complaint)));
    }
    EXPECT_THROW(createApplication(home + "absent.json"), std::runtime_error);
}

TEST_F(SystemTest, TheSettingsLimitTheWebPages) {
    std::string text = files::readText(paths::kSettings);
    Qv::replace(text, "\"pageDepth\": 64", "\"pageDepth\": 7");
    Qv::replace(text, "\"pageAttributes\": 100", "\"pageAttributes\": 5");
    writeFile("settings.json", text);
    createApplication(home + "settings.json");
    EXPECT_EQ(HtmlPage::getLimits().depth, 7);
    EXPECT_EQ(HtmlPage::getLimits().attributes, 5);
    // The limits are reached without a page object, so a second start has to overwrite what the
    // first one set.
    createApplication(paths::kSettings);
    EXPECT_EQ(HtmlPage::getLimits().depth, 64);
    EXPECT_EQ(HtmlPage::getLimits().attributes, 100);
}

TEST_F(SystemTest, OnlyATallerScreenGetsATallerDesign) {
    // The design is 1136 wide and its height follows the screen's shape, but does not fall below
    // 640. For 2048x1536 that is 1136 * 1536 / 2048 = 852. For 2340x1080 it would be about 524 and
    // for 1920x1080 it would be 639, so both stay at 640.
    const std::pair<Size, float> cases[] = {{{2048, 1536}, 852}, {{2340, 1080}, 640}, {{1920, 1080}, 640}};
    Director* director = Director::getInstance();
    for (const auto& [frame, designHeight] : cases) {
        director->getView()->setFrameSize(frame);
        ASSERT_TRUE(createApplication(paths::kSettings)->onLaunch());
        EXPECT_EQ(QvSystem::getDesignSze(), Size(1136, designHeight));
    }
    // The view is shared through the Director, so the last case's frame size is taken back.
    director->getView()->setFrameSize(Qv::getResolutionSize());
}

TEST_F(SystemTest, TheBackgroundStopsTheGameAndIsTimed) {
    const auto application = createApplication(paths::kSettings);
    const QvSystem* system = QvSystem::getInstance();
    application->onBackground();
    EXPECT_TRUE(Director::getInstance()->isLoopStopped());
    // Ten seconds in the background still pass and the eleventh does not: the limit itself is
    // included.
    wallclock::advance(10);
    EXPECT_TRUE(system->checkTimeBackground());
    wallclock::advance(1);
    EXPECT_FALSE(system->checkTimeBackground());
    // One second before the game went into the background, the time away is -1. A plain test
    // against the upper limit would let that through.
    wallclock::setVirtual(system->backgroundTime - 1);
    EXPECT_FALSE(system->checkTimeBackground()) << "a clock set back";
    application->onForeground();
    EXPECT_FALSE(Director::getInstance()->isLoopStopped());
}

TEST_F(SystemTest, TheHomeCheckAndTheDay) {
    QvSystem* system = QvSystem::getInstance();
    system->homeCheckTime = Qv::getTime();
    system->titleDay = Qv::getDay();
    EXPECT_TRUE(system->checkDay());
    wallclock::advance(180);
    EXPECT_TRUE(system->checkTimeHome());
    // 180 seconds pass and 181 fail. The next check comes at the same moment and passes, so the
    // failed one has to start the period anew.
    wallclock::advance(1);
    EXPECT_FALSE(system->checkTimeHome());
    EXPECT_TRUE(system->checkTimeHome());
    // 25 hours reach another day from whatever time of day the test starts at.
    wallclock::advance(25 * 3600);
    EXPECT_FALSE(system->checkDay());
}

TEST_F(SystemTest, ParametersSurviveARestart) {
    QvSystem* system = QvSystem::getInstance();
    system->param.load(json::parse(R"({"code":"0123456789abcdefFEDCBA9876543210","reboot":1,"package":2,"patch":3,
        "have_equip":[5,4],"have_helper":6,"set_equip":[4],"mode_speed":1,"mode_summon_effect":2})")
                           .get());
    // Set through the system and not by the JSON above, so the text expected below has to join
    // values from both ways.
    ASSERT_TRUE(system->setTutorialStep(4));
    ASSERT_TRUE(system->setTutorialPopup(7));

    // The new instance knows nothing from memory: what it returns was stored.
    QvSystem::releaseInstance();
    system = QvSystem::getInstance();
    // The keys come out in alphabetical order. mode_controller was not loaded and is written with
    // its default of 0.
    EXPECT_EQ(system->param.convert(),
              R"({"code":"0123456789abcdefFEDCBA9876543210","have_equip":[5,4],"have_helper":6,"mode_controller":0,)"
              R"("mode_speed":1,"mode_summon_effect":2,"package":2,"patch":3,"reboot":1,"set_equip":[4],"tutorial":4,)"
              R"("tutorial_popup":[7]})");
    EXPECT_TRUE(system->checkTutorialPopup(7));
    EXPECT_EQ(system->getTutorialStep(), 4);
    // The end of the tutorial is read back as step 0, not as kTutorialEnd.
    system->setTutorialStep(QvSystem::kTutorialEnd);
    EXPECT_EQ(system->getTutorialStep(), 0);

    // A value of the wrong kind does not keep the old one: the number clears the code and the text
    // "9" turns patch from 3 into 0. An empty list is a value too and empties set_equip.
    system->param.load(json::parse(R"({"code":5,"patch":"9","set_equip":[]})").get());
    EXPECT_FALSE(system->param.isCode());
    EXPECT_EQ(system->param.patch, 0);
    EXPECT_THAT(system->param.set_equip, ElementsAre());
    EXPECT_THAT(system->param.have_equip, ElementsAre(5, 4)) << "an absent key changes nothing";
}

TEST_F(SystemTest, TheTokenUsesTheSecondHalfOfTheCode) {
    const std::string start = "issued%" + QvSettings::get().request.tokenWord + "%";
    QvSystemParam param;
    EXPECT_EQ(param.makeToken("issued"), Qv::MD5(start));
    // The two halves of 16 characters differ, so a token made from the first half or from the
    // whole code would not match. Without a code, nothing follows the last percent sign.
    param.setCode("0123456789abcdefFEDCBA9876543210");
    EXPECT_EQ(param.makeToken("issued"), Qv::MD5(start + "FEDCBA9876543210"));
}

TEST_F(SystemTest, MenuFlagsFollowOnlyTheIntegersOfAGoodFile) {
    // One digit per button, in the order reset, recover, home, discord.
    const auto flags = [] {
        const PlatformConfigsManager* manager = PlatformConfigsManager::getInstance();
        return Qv::format("%d%d%d%d", manager->getButtonState_ResetCache(), manager->getButtonState_RecoverCharaData(),
                          manager->getButtonState_HomePage(), manager->getButtonState_DiscordPage());
    };
    // The flags carry over from one answer to the next, so the order counts. The first answer sets
    // recover and discord; the second clears discord with -3, while its text, boolean and 1.0
    // change nothing. The next four leave 0101's successor 0100 as it is: a number beyond 32 bits,
    // a key in capitals, a 404, a failed request and a nesting too deep to read. The last adds
    // home.
    const std::pair<HttpResponse, const char*> answers[] = {
        {{true, 200, R"({"reset":0,"recover":1,"discord":5})"}, "0101"},
        {{true, 200, R"({"reset":"1","recover":false,"home":1.0,"discord":-3})"}, "0100"},
        {{true, 200, R"({"reset":4294967296,"HOME":1})"}, "0100"},
        {{true, 404, R"({"reset":1})"}, "0100"},
        {{false, 200, R"({"reset":1})"}, "0100"},
        {{true, 200, std::string(100000, '[')}, "0100"},
        {{true, 200, R"({"home":1})"}, "0110"},
    };
    for (const auto& answer : answers) {
        http::setTransport([&](const HttpRequest&) { return answer.first; });
        PlatformConfigsManager::getInstance()->refreshWithHttp();
        http::waitUntilIdle();
        runFrames(1);
        // The message shows the start of the body, as one of them has 100000 brackets.
        EXPECT_EQ(flags(), answer.second) << answer.first.body.substr(0, 80);
    }
    // No request is made here, so the flags of the last good answer must come from storage.
    PlatformConfigsManager::releaseInstance();
    PlatformConfigsManager::getInstance()->init();
    EXPECT_EQ(flags(), "0110");
}

struct AdViewer : ZjAdPlayDelegate {
    void onAdFail() override { heard += "fail "; }
    void onAdStart() override { heard += "start "; }
    void onAdClosed() override { heard += "closed "; }
    void onAdRewarded() override { heard += "reward "; }

    // The calls in the order they came, each followed by a blank, so that a missing, doubled or
    // swapped one shows.
    std::string heard;
};

TEST_F(SystemTest, AdvertCodesReachOnlyTheLastLivingDelegate) {
    auto first = std::make_unique<AdViewer>();
    auto second = std::make_unique<AdViewer>();
    ZjAdManager::getInstance()->showRewardAd(first.get());
    ZjAdManager::getInstance()->showRewardAd(second.get());
    // Destroying a delegate that has already been replaced must not unregister the one that took
    // its place.
    first.reset();
    for (const int code : {200, 1002, 1001, 1004, 1003, 1000}) GameNativeHelper::__Zj_CONTEXT_CALLBACK(code);
    EXPECT_EQ(second->heard, "start reward closed fail ");

    // With the current delegate gone, a late code has nobody to reach and must not touch the freed
    // object.
    second.reset();
    GameNativeHelper::__Zj_CONTEXT_CALLBACK(1004);  // The sanitizer would report a call.
}

}  // namespace
