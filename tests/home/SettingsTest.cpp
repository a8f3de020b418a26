/*
 * Tests which rows the settings menu shows and how the password dialog treats its input. Switches
 * are stored before the menu is built, and server answers are queued before the dialog opens.
 * enterPassword hands a text straight to the dialog, whose 確定 button then sends or refuses it.
 */
#include "flow/HubDialogTest.h"
#include "frame/PlatformConfigsManager.h"
#include "home/settings/HomeOtherMenuLayer.h"
#include "home/settings/HomeOtherReplaceLayer.h"

namespace {

class SettingsTest : public HubDialogTest {
protected:
    /// Past the box's own limits, as another keyboard might.
    static void enterPassword(HomeOtherReplaceLayer* dialog, const std::string& text) {
        const RefPtr box = EditBox::create({400, 50}, "100/091.png");
        box->setText(text);
        dialog->editBoxReturn(box);
    }
};

TEST_F(SettingsTest, RowsThatThePublisherHasSwitchedOffAreLeftOut) {
    frames::addSheet("101/100.plist");
    PlatformConfigsManager::updateValueForKey("m_ButtonState_HomePage", true);
    PlatformConfigsManager::getInstance()->init();
    hub->addMainLayer(HomeOtherMenuLayer::create());
    settle();
    EXPECT_TRUE(shows("Facebook主頁"));
    EXPECT_FALSE(shows("繼承存檔"));
    EXPECT_FALSE(shows("Discord討論組"));

    press("調整聲音");
    EXPECT_TRUE(shows("BGM"));
}

TEST_F(SettingsTest, ANegativeValidityOffersTheForm) {
    answerWith(R"("rk":"123456789","st":-5)");
    const RefPtr dialog = open(HomeOtherReplaceLayer::create());
    EXPECT_TRUE(shows("123456789"));
    press("返回");
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(SettingsTest, OnlyAPasswordOfSixDigitsIsSentAndARefusalFreesTheHub) {
    answerWith(R"("rk":"123456789","st":0)");
    const RefPtr dialog = open(HomeOtherReplaceLayer::create());
    // Opening the dialog sent a request of its own, which must not count below.
    requests.clear();
    for (const char* refused : {"", "12345x", "1234567"}) {
        enterPassword(dialog, refused);
        press("確定");
        EXPECT_TRUE(shows("(6字)")) << refused;
        press("確定");
        EXPECT_FALSE(hub->waiting) << refused;
    }
    EXPECT_TRUE(requests.empty());

    // The other characters are dropped before the length is judged, leaving the six digits 012345;
    // the leading zero survives because the password goes out as text.
    enterPassword(dialog, "0密1-23 45");
    press("確定");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_THAT(requests[0].params, testing::HasSubstr(R"("012345")"));
}

}  // namespace
