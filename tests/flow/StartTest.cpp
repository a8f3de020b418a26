/*
 * Runs the start of the game on real scenes: the title's reset button, the loading with its
 * downloads, and the prologue up to the registration. StartTest sets the stored state and files
 * under home and checks what survives, while BootTest scripts the server's answers by path and
 * reads the progress texts frame by frame. One boot test forks a second process, so that two games
 * compete for the same hold on the packages.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include <gmock/gmock.h>

#include "data/store/QvDUser.h"
#include "engine/platform/Files.h"
#include "engine/ui/WebView.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "flow/purchase/KeptReceipts.h"
#include "flow/start/LoadScene.h"
#include "flow/start/PrologueScene.h"
#include "flow/start/TitleScene.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/PlatformConfigsManager.h"
#include "frame/QvCodec.h"
#include "net/FakeServerTest.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

class StartTest : public GameTest {
protected:
    // Where the reset button stands when it is the only one on. A hidden button above it would be
    // 88 units higher, at y 168.
    static constexpr Vec2 kLowestButton{40, 80};

    static void show(Scene* next, float seconds) {
        Director::getInstance()->replaceScene(next);
        runSeconds(seconds);
    }

    // The switches are set before init, and the scene is created after it, so that the title is
    // built from the new values.
    static void showTitleWithOnlyTheResetButton() {
        PlatformConfigsManager::updateValueForKey("m_ButtonState_RecoverCharaData", false);
        PlatformConfigsManager::updateValueForKey("m_ButtonState_ResetCache", true);
        PlatformConfigsManager::updateValueForKey("m_ButtonState_HomePage", false);
        PlatformConfigsManager::updateValueForKey("m_ButtonState_DiscordPage", false);
        PlatformConfigsManager::getInstance()->init();
        show(TitleScene::createScene(), 4);
    }

    // Waits on both sides of the tap: first for the dialog to come up, then for what it sets off.
    static void confirm() {
        runSeconds(1);
        tapText("確定");
        runSeconds(1);
    }

    QvSystem* system = QvSystem::getInstance();
};

TEST_F(StartTest, OnlyWhatIsDrawnOfTheTitleButtonsCanBeTapped) {
    const Vec2 besideTheButton{90, 80};
    const Vec2 whereAHiddenOneWouldBe{40, 168};
    // Each point gets a fresh title, so the outcome of one tap cannot hide that of the other.
    for (const Vec2 point : {besideTheButton, whereAHiddenOneWouldBe}) {
        showTitleWithOnlyTheResetButton();
        tap(point);
        runSeconds(1);
        EXPECT_THAT(texts(), Contains("新建遊戲"));
    }
}

TEST_F(StartTest, TheResourceResetKeepsTheAccountAndAnUncreditedPurchase) {
    system->param.setCode("account");
    system->param.package = 7;
    KeptReceipts::add({"receipt", "signature"});
    Qv::saveFile("table", "rows");
    writeFile("011/rooms", "rooms");

    showTitleWithOnlyTheResetButton();
    tap(kLowestButton);
    confirm();

    // Clears the values in memory and loads them again, so the checks below see what the reset
    // left on disk.
    system->param.clear();
    system->loadParam();
    EXPECT_EQ(system->param.getCode(), "account");
    // The version has to fall to 0 together with the files. If 7 stayed, the next boot would take
    // the deleted resources for present.
    EXPECT_EQ(system->param.package.get(), 0);
    EXPECT_EQ(KeptReceipts::oldest().receipt, "receipt");
    EXPECT_EQ(KeptReceipts::oldest().signature, "signature");
    EXPECT_EQ(Qv::loadFile("table"), "");
    EXPECT_FALSE(files::exists(home + "011/rooms"));
}

// With er at 0 both the file and version 7 stay; with er at 1 both go. Each round writes them
// anew, so neither depends on the other.
TEST_F(StartTest, LoadingDropsTheResourcesOnlyWhenTheServerAsks) {
    for (const int asked : {0, 1}) {
        system->param.package = 7;
        writeFile("011/rooms", "rooms");
        QvDUser::getInstance()->setData(json::parse(Qv::format(R"({"er": %d})", asked)).get());
        show(LoadScene::createScene(), 0.5f);
        EXPECT_EQ(files::exists(home + "011/rooms"), !asked);
        EXPECT_EQ(system->param.package.get(), asked ? 0 : 7);
    }
}

class BootTest : public FakeServerTest {
protected:
    /// Each text that the progress shows, once for each time it comes up, until the boot asks for the master tables.
    std::vector<std::string> progressUntilTheTables() {
        // An upper bound, so that a boot which never reaches the tables ends in a failed check and
        // not in an endless loop.
        constexpr int kMostFrames = 600;
        std::vector<std::string> shown;
        Director::getInstance()->replaceScene(LoadScene::createScene());
        for (int frame = 0; frame < kMostFrames && (requests.empty() || requests.back().path != "Master/get_version");
             ++frame) {
            runFrames(1);
            for (const std::string& text : texts()) {
                // A text that stays up for many frames is listed once, since it equals the last
                // entry. One that returns after another is listed again, which is how the
                // preparing text comes up three times in the first test.
                if (text.starts_with("正在") && (shown.empty() || shown.back() != text)) shown.push_back(text);
            }
        }
        return shown;
    }
};

TEST_F(BootTest, ARefusedNameIsPassedOverAndOnlyADownloadShowsItsProgress) {
    answerTo("Resouce/get_list_package", R"("l":["../p.zip"])");
    answerTo("Resouce/get_version", R"("rv":{"001":2})");
    // Only 001/a lies inside the home; the other two names lead out of it. They still count in the
    // total, so the one download is shown as 1/3, the first name having been passed over.
    answerTo("Resouce/get_list", R"("l":["../x","001/a","/y"])");
    downloads["001/a"] = {true, 200, "A"};
    EXPECT_THAT(progressUntilTheTables(),
                ElementsAre("正在準備讀取……", "正在獲取數據包列表……", "正在下載數據包…… 0/1", "正在準備讀取……",
                            "正在檢測數據……0/1", "正在檢測數據……1/1", "正在下載數據……1/3", "正在準備讀取……"));
    EXPECT_EQ(files::read(home + "001/a"), "A");
    // A refused name is skipped without an error dialog, and the boot goes on.
    EXPECT_THAT(texts(), Not(Contains("網絡錯誤")));
}

TEST_F(BootTest, ASecondGameOnTheSameHomeWaitsForThePackagesOfTheFirstAndNoPackageOutlastsItsBoot) {
    // Another game, which has the packages until it is killed.
    std::array<int, 2> ready{};
    // The pipe tells this process when the child has the hold. Without it the boot could start
    // first and take the packages itself.
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The hold lives as long as this object, and pause keeps the child here. The child must
        // leave through _exit, or it would go on running the tests as a copy of the parent.
        const files::Hold hold(home + "packages.hold");
        // A failed hold is reported as '-', so the parent stops at its check and does not wait for
        // a byte that never comes.
        char signal = hold.isHeld() ? 'h' : '-';
        if (::write(ready[1], &signal, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ASSERT_EQ(signal, 'h');
    // What a game that was killed just after it stored the packages' version left.
    writeFile("tmp/sound.zip", "unpacked");
    answerTo("Resouce/get_list_package", R"("l":[])");
    Director::getInstance()->replaceScene(LoadScene::createScene());
    runSeconds(3);
    EXPECT_THAT(texts(), Contains("本機的另一個遊戲正在更新數據包，請稍候……"));
    // The leftover may not be cleared yet: as long as another game has the hold, the file could be
    // in use there.
    EXPECT_TRUE(files::exists(home + "tmp/sound.zip"));
    const auto asked = [&](const std::string& path) { return std::ranges::count(requests, path, &Request::path); };
    EXPECT_EQ(asked("Resouce/get_list_package"), 0);

    // SIGKILL runs no destructor, so the hold must come free with the process itself. waitpid
    // makes sure that the child is gone before the boot gets its two seconds to go on.
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    runSeconds(2);
    EXPECT_EQ(asked("Resouce/get_list_package"), 1);
    EXPECT_FALSE(files::exists(home + "tmp/sound.zip"));
    // Once its packages are done, another game may have them.
    EXPECT_TRUE(files::Hold(home + "packages.hold").isHeld());
    for (const int end : ready) close(end);
}

TEST_F(BootTest, ABootGoesOnWhenNoGameCanHaveThePackages) {
    // As on a full disk, where the hold cannot be made: waiting for it would never end.
    std::filesystem::create_directory(home + "packages.hold");
    answerTo("Resouce/get_list_package", R"("l":[])");
    const std::vector<std::string> shown = progressUntilTheTables();
    EXPECT_THAT(shown, Contains("正在獲取數據包列表……"));
    EXPECT_THAT(shown, Not(Contains("本機的另一個遊戲正在更新數據包，請稍候……")));
}

TEST_F(StartTest, ThePrologueRegistersEvenWithoutItsTalk) {
    writeFile(QvTalkLayer::getTalkFilePath(QvTalkLayer::TalkLayerEvent::Tutorial, 0, 0, 1, 0), "damaged");
    WebView::setFontName(QvSystem::getFontName());
    std::vector<std::string> requests;
    // Page loads succeed and all other methods fail. The registration therefore gets no valid
    // answer, but the test only needs to see it sent.
    http::setTransport([&](const HttpRequest& request) {
        requests.push_back(request.url);
        return HttpResponse{.succeeded = request.method == HttpRequest::Method::Get, .status = 200, .body = "<p>"};
    });

    show(PrologueScene::createScene(PrologueScene::PrologueMode::NewGame), 3);
    tapText("關閉");
    confirm();
    // The damaged talk cannot play, so plain touches have to carry the prologue on. Ten of them,
    // 2.1 s apart, leave time for a change of picture between two touches.
    for (int touch = 0; touch < 10; ++touch) {
        tap({20, 20});
        runSeconds(2.1f);
    }
    EXPECT_THAT(requests, Contains(EndsWith("Auth/regist")));
}

TEST_F(StartTest, TheRewardPopupReportsItsCloseOnceAndLeaves) {
    int closes = 0;
    // No item has this number, so the popup must manage without its data and leave out the count
    // "x2".
    const QvMMultiItem unknownItem(QvMMultiItem::MultiItemType::Item, 987654, 2);
    scene->addChild(QvItemGetLayer::create(unknownItem))->closeCallback = [&] { ++closes; };
    runSeconds(1);
    EXPECT_THAT(texts(), testing::Not(Contains("x2")));
    tapText("確定");
    // The popup has had no second to leave yet when this tap comes; it must not report the close
    // again.
    tapText("確定");
    runSeconds(1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
