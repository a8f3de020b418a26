// The commands that play in a dungeon.

#include <iostream>

#include "data/master/QvMQuest.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "driver/FloorPlay.h"
#include "driver/FloorPlayer.h"
#include "driver/Session.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChanger.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvKit.h"
#include "net/QvApiQuest.h"

namespace driver {
namespace {

using namespace floorplay;

void printProgress() {
    const QvDGCharMe* me = DungeonScene::getMe();
    std::cout << Qv::format("floor %d: level %d, hit points %d of %d, satiety %d\n", QvDQuest::getDungeonLevel(),
                            me->level, me->hp, me->maxHp, me->hg);
}

/// Gives what the player meets next: the turn on the next floor, or the end of the run.
Stop playFloor(Session& session) {
    // Company is not sought, so what comes back is the stairs, the end or a defeat; dialogs on the
    // way are dismissed.
    const Stop stop = playToStop(session, false);
    // Printed before the stairs are answered, so the line tells of the floor just played and not
    // the next.
    printProgress();
    if (stop != Stop::Stairs) return stop;
    answer(session, "前進");
    return awaitStop(session);
}

void expectAlive(Stop stop, Words& words) {
    // The word is asked for first, so it is taken from the command even when the player lived.
    // Tested the other way round, it would stay behind in the words of a run that went well.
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
    // playToStop can also return an end or a defeat, and either one differs from the goal's own
    // stop.
    if (playToStop(session, seeksCompany) != (seeksCompany ? Stop::Dialog : Stop::Stairs)) {
        throw Failure("the run ended first");
    }
}

void playTurns(Session& session, Words& words) {
    FloorPlayer player(session);
    // The wait comes before the count is tested, so the floor has settled after the last turn too:
    // a count of 2 plays at 2 and 1, then waits once more at 0. Another kind of stop ends the loop
    // early without a failure.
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

// Makes the move once when no count follows. Each move needs the player's turn and fails at
// another stop, but the wait after the last accepts any stop, so a walk may end on the stairs or
// in a dialog.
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
    // Shared with the callback, so that the number outlives this function if the wait fails before
    // the server has answered. Zero means no answer yet.
    const auto result = std::make_shared<int>(0);
    QvApiQuest::start(quest, [result](int code) { *result = code; });
    session.waitFor("the quest's start", [&] { return *result != 0; });
    if (*result != ResultCode::Success) throw Failure(Qv::format("the server refused the quest with %d", *result));
    Director::getInstance()->replaceScene(DungeonChanger::createScene(), 1.2f);
    // No stop is reported while scenes change, so this wait also lasts through the transition.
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
