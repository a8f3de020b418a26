// The commands that play in a dungeon.

#include <iostream>

#include "data/master/QvMQuest.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "driver/FloorPlayer.h"
#include "driver/Session.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChanger.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonNext.h"
#include "dungeon/hud/DungeonSuccess.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvKit.h"
#include "net/QvApiQuest.h"

namespace driver {
namespace {

constexpr int kMostMovesOnFloor = 3000;

/// Why the floor waits for the player.
enum class Stop { Turn, Stairs, Dialog, Talk, Ended, Defeated };

template <class T>
bool isShowing() {
    return std::ranges::any_of(DungeonScene::getInstance()->getChildren(),
                               [](const Node* child) { return dynamic_cast<const T*>(child) != nullptr; });
}

bool isDialogShowing() {
    return std::ranges::any_of(DungeonScene::getInstance()->getChildren(), [](const Node* child) {
        return child->getZOrder() >= FloorZ::Dialog && child->getZOrder() <= FloorZ::Alert;
    });
}

std::optional<Stop> findStop() {
    const DungeonScene* floor = DungeonScene::getInstance();
    if (!floor || !floor->isRunning() || Director::getInstance()->isInTransition()) return std::nullopt;
    if (floor->playState == PlayState::Error) throw Failure("the floor has failed");
    if (floor->playState == PlayState::Dead) return Stop::Defeated;
    if (isShowing<DungeonSuccess>()) return Stop::Ended;
    if (isShowing<QvTalkLayer>()) return Stop::Talk;
    if (floor->playState != PlayState::Playing) return std::nullopt;
    if (isShowing<DungeonNext>()) return Stop::Stairs;
    if (isDialogShowing()) return Stop::Dialog;
    return DungeonScene::isAwaitingInput() ? std::optional(Stop::Turn) : std::nullopt;
}

/// Reads the talks on the way.
Stop awaitStop(Session& session) {
    constexpr int kMostTaps = 400;
    for (int taps = 0; taps < kMostTaps; ++taps) {
        session.waitFor("the player's turn", [] { return findStop().has_value(); });
        if (findStop() != Stop::Talk) return *findStop();
        session.press({568, 100});
        session.runFrames(10);
    }
    throw Failure("the talk does not end");
}

void awaitTurn(Session& session) {
    if (awaitStop(session) != Stop::Turn) throw Failure("the turn is not the player's");
}

/// Taps a dialog's button, and gives the dialog time to leave.
void answer(Session& session, const Target& button) {
    session.press(session.aimAt(button));
    session.runSeconds(0.6);
}

/// Buys nothing, and rescues whoever is found.
void dismissDialog(Session& session) {
    session.settleBriefly();
    if (!isDialogShowing()) return;
    answer(session, screen::find("不需要") ? "不需要" : "確定");
}

/// Plays until the stairs dialog is open, the run has ended, or the company that is sought has been addressed.
Stop playToStop(Session& session, bool seeksCompany) {
    FloorPlayer player(session);
    player.seeksCompany = seeksCompany;
    for (int move = 0; move < kMostMovesOnFloor; ++move) {
        const Stop stop = awaitStop(session);
        if (stop == Stop::Turn) {
            player.takeTurn();
        } else if (stop == Stop::Dialog && !seeksCompany) {
            dismissDialog(session);
        } else if (stop == Stop::Stairs && seeksCompany) {
            answer(session, "放棄");
        } else {
            return stop;
        }
    }
    throw Failure("found no way off the floor");
}

void printProgress() {
    const QvDGCharMe* me = DungeonScene::getMe();
    std::cout << Qv::format("floor %d: level %d, hit points %d of %d, satiety %d\n", QvDQuest::getDungeonLevel(),
                            me->level, me->hp, me->maxHp, me->hg);
}

/// Gives what the player meets next: the turn on the next floor, or the end of the run.
Stop playFloor(Session& session) {
    const Stop stop = playToStop(session, false);
    printProgress();
    if (stop != Stop::Stairs) return stop;
    answer(session, "前進");
    return awaitStop(session);
}

void expectAlive(Stop stop, Words& words) {
    if (!words.takeIf("or-lose") && stop == Stop::Defeated) throw Failure("the player was defeated");
}

void playRun(Session& session, Words& words) {
    Stop stop = Stop::Turn;
    while (stop != Stop::Ended && stop != Stop::Defeated) stop = playFloor(session);
    expectAlive(stop, words);
}

void playTo(Session& session, Words& words) {
    const std::string goal = words.takeWord();
    if (goal != "stairs" && goal != "company") throw Failure("the goal is stairs or company");
    const bool seeksCompany = goal == "company";
    if (playToStop(session, seeksCompany) != (seeksCompany ? Stop::Dialog : Stop::Stairs)) {
        throw Failure("the run ended first");
    }
}

void playTurns(Session& session, Words& words) {
    FloorPlayer player(session);
    for (double left = words.takeNumber(); awaitStop(session) == Stop::Turn && left > 0; --left) player.takeTurn();
}

Vec2 takeFacing(Words& words) {
    static const std::map<std::string, Vec2> kFacings{
        {"left-up", QvDGChar::LEFT_UP},
        {"right-up", QvDGChar::RIGHT_UP},
        {"left-down", QvDGChar::LEFT_DOWN},
        {"right-down", QvDGChar::RIGHT_DOWN},
    };
    const auto found = kFacings.find(words.takeWord());
    if (found == kFacings.end()) throw Failure("there is no such direction");
    return found->second;
}

void repeatMove(Session& session, Words& words, const std::function<void(FloorHands)>& move) {
    for (double left = words.empty() ? 1 : words.takeNumber(); left > 0; --left) {
        awaitTurn(session);
        move(FloorHands(session));
    }
    awaitStop(session);
}

void walk(Session& session, Words& words) {
    const Vec2 facing = takeFacing(words);
    repeatMove(session, words, [facing](FloorHands hands) { hands.step(facing); });
}

void attack(Session& session, Words& words) {
    repeatMove(session, words, [](FloorHands hands) { hands.attack(); });
}

void depart(Session& session, Words& words) {
    const QvMQuest* quest = QvDMaster::getInstance()->findQuest(static_cast<int>(words.takeNumber()));
    if (!quest) throw Failure("there is no such quest");
    session.settleBriefly();
    const auto result = std::make_shared<int>(0);
    QvApiQuest::start(quest, [result](int code) { *result = code; });
    session.waitFor("the quest's start", [&] { return *result != 0; });
    if (*result != ResultCode::Success) throw Failure(Qv::format("the server refused the quest with %d", *result));
    Director::getInstance()->replaceScene(DungeonChanger::createScene(), 1.2f);
    if (!words.takeIf("no-wait")) awaitTurn(session);
}

std::string floorLog() {
    if (!DungeonScene::getHistory()) throw Failure("no floor is in play");
    std::string text;
    for (const DungeonHistory::LogBody& entry : DungeonScene::getHistory()->getLog()) text += entry.text + "\n";
    return text;
}

void logged(Session&, Words& words) {
    if (floorLog().find(words.takeText()) == std::string::npos) throw Failure("the floor's log is:\n" + floorLog());
}

const CommandTable kCommands{
    {"attack", attack},
    {"await-turn", [](Session& session, Words&) { awaitTurn(session); }},
    {"depart", depart},
    {"floor-log", [](Session&, Words&) { std::cout << floorLog(); }},
    {"logged", logged},
    {"play-floor", [](Session& session, Words& words) { expectAlive(playFloor(session), words); }},
    {"play-run", playRun},
    {"play-to", playTo},
    {"play-turns", playTurns},
    {"walk", walk},
};

}  // namespace
}  // namespace driver
