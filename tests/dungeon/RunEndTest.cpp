/*
 * Takes a run to its end on a real floor against a fake server: the stairs, defeat, revival, a
 * call for rescue, the result and the parting greeting. A test prepares the shared run and user
 * records, queues an answer or spoils the connection, and then presses captions; the press sends
 * the request, so the answer has to be set first. What comes back is judged by the texts on
 * screen, the recorded requests and the records, above all by whether money found during the run
 * survives a server answer with an older sum.
 */
#include "data/master/QvMQuest.h"
#include "data/owned/QvORescue.h"
#include "data/owned/QvOUser.h"
#include "dungeon/FloorTest.h"
#include "dungeon/hud/DungeonFailure.h"
#include "dungeon/hud/DungeonGreet.h"
#include "dungeon/hud/DungeonNext.h"
#include "dungeon/hud/DungeonSuccess.h"
#include "dungeon/quest/DungeonResult.h"
#include "flow/Tutorial.h"
#include "flow/purchase/QvPurchaseLayer.h"
#include "frame/QvKit.h"
#include "net/FakeServerTest.h"
#include "net/QvApiPurchase.h"
#include "net/ResultCode.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// A run whose "rd" part marks it as the rescue of somebody else; this alone changes what the
// dialogs offer.
constexpr char kRescueRun[] = R"({"s": 0, "qi": 9, "v": 1, "rd": {"n": "桃子", "qi": 9, "v": 3}})";

class RunEndTest : public FloorTest, public FakeServerTest {
protected:
    // The floor must stand before any test body, since open() hangs its dialogs on it.
    RunEndTest() { playInHall(); }

    static QvDQuest& run() { return *QvDQuest::getInstance(); }
    static void setRun(const std::string& record) { run().setData(json::parse(record).get()); }

    static void settle() {
        // An answer may open a dialog or send a further request, so waiting for the network and
        // running frames take turns. Three rounds cover such a chain; one would stop after its
        // first link.
        for (int round = 0; round < 3; ++round) {
            http::waitUntilIdle();
            runSeconds(0.7f);
        }
    }

    template <class Dialog>
    static Dialog* open(Dialog* dialog) {
        // The dialog is returned only after settling, so handlers that a test assigns to it
        // afterwards are in place before the first press.
        floor().addChild(dialog, FloorZ::Dialog);
        settle();
        return dialog;
    }

    static void press(const std::string& caption) {
        tapText(caption);
        settle();
    }

    /// The captions of the dialog's buttons; a disabled one stands in brackets.
    static std::string choices(Node* dialog) {
        std::string list;
        // Looks only below the given dialog, so others still open on the floor do not mix in.
        for (QvMenuChild* button : findAll<QvMenuChild>(dialog)) {
            const std::string caption = findAll<Label>(button).at(0)->getText();
            list += (list.empty() ? "" : " ") + (button->getEnable() ? caption : "(" + caption + ")");
        }
        return list;
    }

    static void die() {
        // The hit points are cleared first, as actionDie plays the death but is given nobody who
        // caused it. The five seconds last until the defeat dialog takes presses.
        me().hp = 0;
        me().actionDie(nullptr);
        runSeconds(5);
    }

    static void setKoban(int koban) { QvDUser::getData()->freePoints = koban; }
};

TEST_F(RunEndTest, WhatTheStairsAndADefeatOfferDependsOnTheRun) {
    // Quest 10 differs from quest 9 by this mark, which keeps the rescue button visible but
    // disabled.
    QvDMaster::findQuest(10)->noRescue = 1;
    const struct {
        std::string run;
        int tutorialStep;
        std::string stairs;
        std::string defeat;
    } cases[] = {
        {R"({"qi": 5, "v": 1})", TutorialStep::None, "前進 放棄 前進\n並中斷", "繼續任務 放棄"},
        {R"({"qi": 9, "v": 3})", TutorialStep::None, "前進 放棄", "用小判復活 委託救援 放棄"},
        {R"({"qi": 10, "v": 1})", TutorialStep::None, "前進 放棄 前進\n並中斷", "用小判復活 (委託救援) 放棄"},
        {kRescueRun, TutorialStep::None, "前進 放棄", "用小判復活 (委託救援) 放棄"},
        {R"({"qi": 9, "v": 1})", TutorialStep::Departed, "前進 放棄", "繼續任務"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.run);
        setRun(each.run);
        // Set for each row, because the step is kept in a singleton and would carry over from the
        // row before.
        QvSystem::getInstance()->setTutorialStep(each.tutorialStep);
        // Suspending is missing for the run with "v" 3, for a rescue and in the tutorial. In the
        // tutorial a defeat leaves no choice but to go on.
        EXPECT_EQ(choices(open(DungeonNext::create())), each.stairs);
        EXPECT_EQ(choices(open(DungeonFailure::create())), each.defeat);
    }
}

TEST_F(RunEndTest, ASuspensionThatAnEndedEventRefusesLeavesTheFloorInPlay) {
    DungeonNext* dialog = open(DungeonNext::create());
    dialog->onNextAndPause = [] { floor().nextAndPause(); };
    // The first attempt is lost on the way, so the confirmation that follows sends it again and
    // meets the refusal.
    spoil = Spoil::Drop;
    press("前進\n並中斷");
    spoil = Spoil::None;
    answerWith({}, ResultCode::EventEnded);
    press("確定");
    EXPECT_THAT(texts(), Contains("本活動任務\n已經結束\n無法中斷。"));
    press("確定");
    // The stairs dialog is still there after the refusal. Leaving it must neither count a level
    // nor end the turn.
    press("放棄");
    EXPECT_TRUE(findAll<DungeonNext>(&floor()).empty());
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 1);
    EXPECT_TRUE(DungeonScene::isAwaitingInput());
}

TEST_F(RunEndTest, ARevivalKeepsTheFloorAndThePurseThatTheServerDoesNotKnowYet) {
    setRun(kRescueRun);
    // Raises the level to 2, while the answer below brings the same run record without that
    // progress.
    QvDQuest::countupDungeonLevel();
    QvDUser::getData()->money = 750;
    setKoban(100);
    die();
    EXPECT_THAT(texts(), Contains("！救出任務 ！"));
    // The answer names 100 for the purse and 90 points. The points are taken over, since the
    // server has charged them, but the purse keeps its 750.
    answerWith(Qv::format(R"("u": {"m": 100, "pf": 90}, "qd": %s)", kRescueRun));
    press("用小判復活");
    press("確定");
    awaitTurn();
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 2);
    EXPECT_EQ(QvDUser::getData()->money, 750);
    EXPECT_EQ(QvDUser::getData()->getPoint(), 90);
}

TEST_F(RunEndTest, KobanBoughtAfterADefeatLeaveThePurseAlone) {
    setRun(R"({"qi": 9, "v": 1})");
    QvDUser::getData()->money = 750;
    die();
    answerWith(R"("u": {"m": 100, "p": 10})");
    // The purchase answer also carries a purse of 100. The rescue request that follows shows that
    // 750 is still what gets reported.
    QvApiPurchase::finish("receipt", "signature", [](int) {});
    settle();
    press("委託救援");
    press("確定");
    EXPECT_EQ(requests.back().path, "Quest/rescue");
    EXPECT_THAT(requests.back().params, HasSubstr(R"("user":{"m":750})"));
}

TEST_F(RunEndTest, ARevivalAfterTheEventHasEndedBecomesAnEscape) {
    die();
    // The refusal brings a run record of its own. Its "h" of 40 must come back in the escape
    // request, so the record has to be taken over despite the result code.
    answerWith(R"("qd": {"qi": 503, "v": 1, "m": {"i": 1, "e": 50000, "h": 40}})", ResultCode::EventEnded);
    press("繼續任務");
    press("確定");
    EXPECT_THAT(texts(), Contains(HasSubstr("即將強制脫離。")));
    answerWith({});
    press("確定");
    EXPECT_EQ(requests.back().path, "Quest/escape");
    EXPECT_THAT(requests.back().params, HasSubstr(R"("h":40)"));
}

TEST_F(RunEndTest, AfterEveryRefusalTheDefeatedPlayerChoosesAgain) {
    setRun(R"({"qi": 9, "v": 1})");
    die();
    for (const auto& [code, message] : {std::pair{ResultCode::RescueRefused, "無法繼續發出\n救援委託。"},
                                        {ResultCode::EventEnded, "本活動任務\n已經結束。\n無法發送救援委託。"},
                                        {ResultCode::ServerError, "發生網絡錯誤。\n請查看網絡連接。"}}) {
        answerWith({}, code);
        // Works in each round only because confirming the message leads back to the defeat dialog.
        press("委託救援");
        press("確定");
        EXPECT_THAT(texts(), Contains(message));
        press("確定");
    }

    requests.clear();
    // With the limit reached, the refusal comes from the client itself, which the empty request
    // list proves.
    run().getData()->rescueRequests =
        QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::Quest, QvParamMaster::Keys::MaxRescueRequests);
    press("委託救援");
    EXPECT_THAT(texts(), Contains(HasSubstr("無法繼續發出")));
    press("確定");
    EXPECT_TRUE(requests.empty());

    // No koban were granted in this test, so the price cannot be met and confirming leads to the
    // purchase layer.
    press("用小判復活");
    EXPECT_THAT(texts(), Contains(HasSubstr("小判不夠。")));
    press("確定");
    EXPECT_EQ(findAll<QvPurchaseLayer>(&floor()).size(), 1u);
}

TEST_F(RunEndTest, ARescueIsReportedUntilItArrivesAndOnlyThenTheResult) {
    setRun(kRescueRun);
    floor().playState = PlayState::Success;
    QvDUser::getData()->money = 750;
    answerWith(R"("u": {"m": 100})");
    open(DungeonSuccess::create());
    // The first report is lost and confirming repeats it. The result may go out only after the
    // second has arrived, which gives the three paths in this order.
    spoil = Spoil::Drop;
    press("繼續");
    spoil = Spoil::None;
    press("確定");
    std::vector<std::string> paths;
    for (const Request& request : requests) paths.push_back(request.path);
    EXPECT_THAT(paths, testing::ElementsAre("Rescue/success", "Rescue/success", "Quest/result"));
    EXPECT_THAT(requests.back().params, HasSubstr(R"("user":{"m":750})")) << "the money found on the way";
}

TEST_F(RunEndTest, OnlyAFirstClearShowsTheClearMessage) {
    run().getDataMaster()->clearMessage = "新的道路開通了";
    // The order matters: after one clear the alert holds the scene and the run remains for the
    // next round, while after two the scene moves on and the run is gone.
    for (const int clears : {1, 2}) {
        answerWith(Qv::format(R"("qc": {"i": 503, "c": %d})", clears));
        DungeonResult::open(nullptr, DungeonResult::ResultType::Clear);
        settle();
        runSeconds(1);
        tap({568, 320});
        runSeconds(0.5f);
        EXPECT_EQ(findAll<QvAlertLayer>(Director::getInstance()->getRunningScene()).size(), clears == 1 ? 1u : 0u);
        EXPECT_EQ(run().getData() == nullptr, clears == 2) << "the run ends when the scene moves on";
    }
}

TEST_F(RunEndTest, AGreetingThatFailsIsSentOnceAndPartsSilently) {
    int partings = 0;
    open(DungeonGreet::create(readRecord<QvOProfile>(json::parse(R"({"x": "7", "fi": 1})").get())))->onClose = [&] {
        ++partings;
    };
    tap({568, 270});
    // Set after the dialog has opened, so that it strikes the greeting.
    spoil = Spoil::Drop;
    tapText("發送足跡");
    // Closing right after sending, before the failure is waited for, must not part twice.
    tap({808, 110});
    settle();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sentNumber("stamp"), 3);
    EXPECT_EQ(partings, 1);
    // This caption would belong to a message asking for confirmation, which a lost greeting does
    // not deserve.
    EXPECT_THAT(texts(), Not(Contains("確定")));
}

}  // namespace
