/*
 * Plays alerts, the loading overlay, the web window and the paper scroll on a running scene,
 * stepping time by hand and reading texts, pixels and callbacks. Callbacks append words to one
 * string, so a single comparison checks both which of them ran and in what order. A listener on
 * the scene adds its own word for a touch that no dialog took. Most waits matter, since dialogs
 * ignore taps while they move and report only after they have gone.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "frame/QvKit.h"
#include "frame/QvSettings.h"
#include "frame/QvWebviewLayer.h"
#include "frame/RollpaperObject.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class DialogTest : public GameTest {
protected:
    // The listener returns false, so it notes a touch without claiming it. An empty record after a
    // tap therefore proves that a dialog swallowed the touch.
    DialogTest() {
        WebView::setFontName(QvSystem::getFontName());
        scene->addTouchListener({.onBegan = [this](const Touch&) {
            heard += "below ";
            return false;
        }});
    }

    // The word is copied into the function, since the argument is gone by the time a dialog calls
    // it.
    std::function<void()> say(const std::string& word) {
        return [this, word] { heard += word; };
    }
    QvWebviewLayer* makeWindow() {
        QvWebviewLayer* window = QvWebviewLayer::createWithPage("abc", "教學");
        window->onLoadEnd = say("loaded ");
        window->onErrorOk = say("error ");
        window->onClose = say("closed ");
        return window;
    }
    // Tests that expect a network error leave this out. The address is checked inside the
    // transport, so a wrong page name fails there.
    static void servePage() {
        http::setTransport([](const HttpRequest& request) {
            EXPECT_EQ(request.url, QvSystem::getHostResouce() + "/Resouce/html?page=abc");
            return HttpResponse{true, 200, "<p>歡迎</p>"};
        });
    }

    std::string heard;
};

TEST_F(DialogTest, AnAlertTakesOneTapAndReportsAfterRollingUp) {
    const WeakRef alert(QvAlertLayer::show(scene, "存錢", "確定嗎？", say("ok "), say("cancel ")));
    // This tap comes while the alert is still arriving. It must neither press a button nor reach
    // the scene.
    tap({568, 320});
    runSeconds(1);
    EXPECT_THAT(texts(), ElementsAre("存錢", "確定嗎？", "確定", "取消"));
    tap({5, 5});
    tapText("取消");
    // The alert has already taken its one answer, so this second button must add nothing to the
    // record.
    tapText("確定");
    // The answer is still held back at 0.35 s and has been given by 0.6 s, when the alert itself
    // must be freed too.
    runSeconds(0.35f);
    EXPECT_EQ(heard, "");
    runSeconds(0.25f);
    EXPECT_EQ(heard, "cancel ");
    EXPECT_EQ(alert.get(), nullptr);
    EXPECT_THAT(played, Contains("200/s000_004.ogg"));
}

TEST_F(DialogTest, AnAlertWithoutBothFunctionsHasOneButton) {
    // Two buttons need both functions. With only the second one given, the single button runs
    // nothing, not even that function.
    QvAlertLayer::show(scene, "", "一", {}, say("cancel "));
    runSeconds(1);
    EXPECT_THAT(texts(), ElementsAre("", "一", "確定"));
    tapText("確定");
    runSeconds(1);
    EXPECT_EQ(heard, "");
}

TEST_F(DialogTest, AnAlertsFunctionMayRemoveItsParent) {
    Layer* screen = scene->addChild(Layer::create());
    // The function destroys the layer that holds the alert while the alert is still calling it, so
    // the alert must not depend on its parent after the call.
    QvAlertLayer::show(screen, "", "一", [screen] { screen->removeFromParent(); });
    runSeconds(1);
    tapText("確定");
    runSeconds(1);
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

// Both functions own the screen and the screen owns the alert, which makes a ring of references.
// Unless the alert drops its functions on leaving, the screen would never be freed.
TEST_F(DialogTest, AnAlertThatLeavesUnansweredLetsGoOfWhatItsFunctionsHold) {
    RefPtr<Layer> screen = scene->addChild(Layer::create());
    const WeakRef<Layer> watched = screen.get();
    QvAlertLayer::show(
        screen, "", "一", [held = screen] {}, [held = screen] {});
    runSeconds(1);
    screen->removeFromParent();
    screen = nullptr;
    runFrames(1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(DialogTest, ALongMessageScrollsFromItsTop) {
    // Twenty line breaks make the text taller than its view. The top of the container must then
    // meet the top of the view, so that reading starts at the first line.
    QvAlertLayer::show(scene, "", "一" + std::string(20, '\n') + "二", say("ok "));
    runSeconds(1);
    const auto views = findAll<ScrollView>(scene);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->getContainer()->getBoundingBox().maxY(), views[0]->getContentSize().height);
    tapText("確定");
    runSeconds(1);
    EXPECT_EQ(heard, "ok ");
}

TEST_F(DialogTest, TheLoadingOverlayIsSingleAndBlocksTouches) {
    // Finishing with no overlay up must do nothing, and the two starts that follow must give one
    // overlay, hence one text.
    Qv::finishLoading(scene);
    Qv::startLoading(scene);
    Qv::startLoading(scene);
    EXPECT_THAT(texts(), ElementsAre("正在讀取中……"));
    tap({5, 5});

    // The next request's overlay outlasts the fading of this one.
    Qv::finishLoading(scene);
    Qv::startLoading(scene);
    runSeconds(0.5f);
    tap({5, 5});
    EXPECT_EQ(heard, "");
    Qv::finishLoading(scene);
    runSeconds(0.2f);
    tap({5, 5});
    EXPECT_EQ(heard, "below ");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(DialogTest, TheDayChangeAlertLeavesTheScene) {
    // A null scene must be accepted without effect. Only the second call shows the alert.
    Qv::goTitleWithChangeDay(nullptr);
    Qv::goTitleWithChangeDay(scene);
    runSeconds(1);
    EXPECT_THAT(texts(), Contains("日期已變更，接下來將先返回標題界面。"));
    tapText("確定");
    runSeconds(1);
    EXPECT_NE(Director::getInstance()->getRunningScene(), scene.get());
}

TEST_F(DialogTest, AWebPageClosesOnlyAfterItsFirstSecondAndItsButtonLooksReadyOnlyThen) {
    servePage();
    QvWebviewLayer* window = scene->addChild(makeWindow());
    // At 0.8 s the page is there but the button still looks pushed, and the tap below is ignored.
    // By 1.3 s the button is ready.
    runSeconds(0.8f);
    EXPECT_EQ(findAll<WebView>(scene).at(0)->getPageText(), "歡迎");
    const QvMenuChild* button = findAll<QvMenuChild>(window).at(0);
    EXPECT_TRUE(button->isPushed());
    tapText("關閉");
    runSeconds(0.5f);
    EXPECT_EQ(heard, "loaded ");
    EXPECT_FALSE(button->isPushed());

    // Closing the window must leave timers of its parent alone. The words of this one would show
    // up in the record if closing set it off.
    Qv::addSchedule(scene, 5, say("the parent's own timer "), 0);
    tapText("關閉");
    runSeconds(0.2f);
    EXPECT_EQ(heard, "loaded closed ");
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(DialogTest, AFailedPageAlertsAndCanBeLoadedAgain) {
    QvWebviewLayer* window = makeWindow();
    // The back button has no caption, so the expected texts lack the close label and the window is
    // later closed by a tap on a point.
    window->setBackButton();
    scene->addChild(window);
    runSeconds(1.5f);
    EXPECT_THAT(texts(), ElementsAre("教學", "網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。", "確定"));
    EXPECT_THAT(findAll<WebView>(scene), IsEmpty());
    tapText("確定");
    runSeconds(1);

    servePage();
    // A restart begins the waiting second anew: the button looks pushed at 0.5 s and ready at 1.2
    // s.
    window->restart();
    runSeconds(0.5f);
    EXPECT_TRUE(findAll<QvMenuChild>(window).at(0)->isPushed());
    runSeconds(0.7f);
    EXPECT_FALSE(findAll<QvMenuChild>(window).at(0)->isPushed());
    tap({1100, 565});
    runSeconds(0.2f);
    // The end of loading is reported for a failed load as well, before the error is confirmed.
    EXPECT_EQ(heard, "loaded error loaded closed ");
}

TEST_F(DialogTest, APageBeyondTheLimitsFailsAsIfItHadNotCome) {
    http::setTransport([](const HttpRequest&) {
        // The request itself succeeds, but the cell asks for far more than 1000 columns. The
        // refusal must take the same way as a network error and leave one warning.
        return HttpResponse{true, 200, "<table><tr><td colspan=2147483647>歡迎</table>"};
    });
    scene->addChild(makeWindow());
    runSeconds(1.5f);
    EXPECT_THAT(texts(), ElementsAre("關閉", "教學", "網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。", "確定"));
    EXPECT_THAT(findAll<WebView>(scene), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is refused: it has a cell spanning more than 1000")));
    tapText("確定");
    runSeconds(1);
    tapText("關閉");
    runSeconds(0.5f);
    EXPECT_EQ(heard, "loaded error closed ");
}

TEST_F(DialogTest, EverySamplePageIsLaidOutWithinTheLimitsOfTheSettings) {
    // The limits must be set before laying out, or the pages would be measured against other
    // limits than those of the settings.
    HtmlPage::setLimits(QvSettings::get().limits.page);
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(paths::kContent + std::string("/server/pages"))) {
        std::string refusal;
        const std::optional<HtmlPage> page =
            HtmlPage::layOut(files::readText(entry.path()), QvSystem::getFontName(), {800, 410}, &refusal);
        ASSERT_TRUE(page) << entry.path() << " " << refusal;
        EXPECT_THAT(page->marks, Not(IsEmpty()));
        ++pages;
    }
    // The count keeps the test from passing on an empty directory, where the loop would check
    // nothing.
    EXPECT_GT(pages, 10);
}

TEST_F(DialogTest, TheUprightScrollShowsItsPaperOnlyWhileOpen) {
    RollpaperObject* paper = Qv::add(scene, RollpaperObject::create(), At::point(800, 320));
    paper->onOpened = say("opened ");
    paper->onClosed = say("closed ");
    // The paper at x = 800 opens over the point at 600 but does not reach 900. Black at the first
    // point therefore means closed, and black at the second shows where the paper ends.
    EXPECT_EQ(pixelAt({600, 320}), kBlack);
    paper->actionStart();
    runSeconds(0.6f);
    EXPECT_NE(pixelAt({600, 320}), kBlack);
    EXPECT_EQ(pixelAt({900, 320}), kBlack);
    paper->actionEnd();
    runSeconds(0.6f);
    EXPECT_EQ(pixelAt({600, 320}), kBlack);
    EXPECT_EQ(heard, "opened closed ");
}

}  // namespace
