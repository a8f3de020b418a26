/*
 * Holds the rules and dialogs for a run that has stopped: asking for rescue, giving up and being
 * forced out. The state comes from QvDQuest at each call and nothing is kept here. Callers pass
 * callbacks for what follows, and the alerts run them; the usual order is mayAskForRescue, then
 * offerRescueRequest, then showRescueAnswer with the server's code.
 */
#include "dungeon/rescue/Defeat.h"

#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/DungeonResult.h"
#include "flow/Tutorial.h"
#include "net/ResultCode.h"

namespace Defeat {

namespace {

constexpr char kAskForRescue[] = "委託救援";

}  // namespace

bool inTutorial() { return QvSystem::getInstance()->getTutorialStep() != TutorialStep::None; }

// Chapters 1 and 2 count as free. Without a running quest the answer is false.
bool inFreeChapter() {
    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    return quest && quest->group >= 1 && quest->group <= kLastFreeChapter;
}

bool isRescuing() { return QvDQuest::getInstance()->getRescueData() != nullptr; }

// A run that is itself a rescue cannot ask for one. With no master data there is nothing to
// refuse, so only the rescue test decides.
bool mayAskForRescue() {
    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    return !isRescuing() && !(quest && quest->refusesRescue());
}

void offerRescueRequest(Node* parent, std::function<void()> onAsk, std::function<void()> onCancel) {
    const int limit =
        QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::Quest, QvParamMaster::Keys::MaxRescueRequests);
    const QvOQuest* run = QvDQuest::getInstance()->getData();
    // Without run data no request counts as made.
    const int made = run ? run->rescueRequests.get() : 0;
    // With a limit of 3, a player who has made 2 is still asked, while one who has made 3 is
    // refused.
    if (made < limit) {
        const std::string question = Qv::format("要發出救援委託\n等待他人救助嗎？\n\n\n救援次數 %d/%d 次", made, limit);
        QvAlertLayer::show(parent, kAskForRescue, question, std::move(onAsk), std::move(onCancel));
    } else {
        const std::string refusal = Qv::format("無法繼續發出\n救援委託。\n\n救援次數 %d/%d 次", made, limit);
        // The refusal has a single callback, onCancel; onAsk is never run on this path.
        QvAlertLayer::show(parent, kAskForRescue, refusal, std::move(onCancel));
    }
}

bool showRescueAnswer(Node* parent, int code, std::function<void()> onWaiting, std::function<void()> onRefused) {
    const auto tell = [parent](const char* message, std::function<void()> onOk) {
        QvAlertLayer::show(parent, kAskForRescue, message, std::move(onOk));
    };
    switch (code) {
        case ResultCode::Success:
            tell("開始救援委託！\n請等待救援！\n\n使用澡堂救援菜單\n可以通過SNS\n募集救援。", std::move(onWaiting));
            break;
        case ResultCode::RescueRefused: tell("無法繼續發出\n救援委託。", std::move(onRefused)); break;
        case ResultCode::EventEnded: tell("本活動任務\n已經結束。\n無法發送救援委託。", std::move(onRefused)); break;
        // Here restoreQuest takes over and neither callback runs, yet the code counts as handled
        // and the result is true.
        case ResultCode::QuestInterrupted: QvDQuest::getInstance()->restoreQuest(parent); break;
        // Leaves the code to the caller, who must report it.
        default: return false;
    }
    return true;
}

void offerGivingUp(Node* parent, std::function<void()> onGiveUp, std::function<void()> onCancel) {
    // A rescuer is not asked: onGiveUp runs at once, before this function returns, so callers must
    // be ready for it.
    if (isRescuing()) return onGiveUp();
    QvAlertLayer::show(parent, "放棄", DialogParts::kGiveUpWarning, std::move(onGiveUp), std::move(onCancel));
}

void forceEscape(Node* parent) {
    // Done before the alert and not in its callback, so it does not depend on the player's tap.
    QvDQuest::getInstance()->updateDataStart(false);
    QvAlertLayer::show(parent, "繼續任務", "本活動任務\n已經結束。\n\n即將強制脫離。",
                       [] { DungeonResult::open(nullptr, DungeonResult::ResultType::Escape); });
}

}  // namespace Defeat
