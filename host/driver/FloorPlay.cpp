/*
 * Tells why a floor is waiting and plays it from one such stop to the next. findStop reads the
 * scene afresh at each call; awaitStop polls it through the session and taps talks away, and
 * playToStop adds a FloorPlayer that moves in the player's turns. Nothing about the floor is
 * stored here, so a caller may mix these with its own moves.
 */
#include "driver/FloorPlay.h"

#include "driver/FloorPlayer.h"
#include "driver/Session.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonNext.h"
#include "dungeon/hud/DungeonSuccess.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/QvKit.h"

namespace driver::floorplay {
namespace {

constexpr int kMostMovesOnFloor = 3000;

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

}  // namespace

std::optional<Stop> findStop() {
    const DungeonScene* floor = DungeonScene::getInstance();
    if (!floor || !floor->isRunning() || Director::getInstance()->isInTransition()) return std::nullopt;
    if (floor->playState == PlayState::Error) throw Failure("the floor has failed");
    if (floor->playState == PlayState::Dead) return Stop::Defeated;
    if (floor->playState == PlayState::Escaped || isShowing<DungeonSuccess>()) return Stop::Ended;
    // Tested ahead of the check for play, so a talk is found even while the floor is not in play.
    if (isShowing<QvTalkLayer>()) return Stop::Talk;
    if (floor->playState != PlayState::Playing) return std::nullopt;
    // Asked before the general dialog test, which goes by layer alone and could take the stairs
    // dialog for any other.
    if (isShowing<DungeonNext>()) return Stop::Stairs;
    if (isDialogShowing()) return Stop::Dialog;
    return DungeonScene::isAwaitingInput() ? std::optional(Stop::Turn) : std::nullopt;
}

bool isPadCovered() {
    return std::ranges::any_of(DungeonScene::getInstance()->getChildren(), [](const Node* child) {
        return child->getZOrder() >= FloorZ::StatusSheet && child->getZOrder() <= FloorZ::EquipMenu;
    });
}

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

void answer(Session& session, const Target& button) {
    session.press(session.aimAt(button));
    session.runSeconds(0.6);
}

void dismissDialog(Session& session) {
    session.settleBriefly();
    // The dialog may have left while the game settled, and then there is nothing to tap.
    if (!isDialogShowing()) return;
    answer(session, screen::find("不需要") ? "不需要" : "確定");
}

Stop playToStop(Session& session, bool seeksCompany, const std::function<bool()>& ownMove) {
    // One player serves the whole call, so its memory of rooms and fights lasts from turn to turn
    // and starts empty at the next call.
    FloorPlayer player(session);
    player.seeksCompany = seeksCompany;
    for (int move = 0; move < kMostMovesOnFloor; ++move) {
        const Stop stop = awaitStop(session);
        if (stop == Stop::Turn) {
            if (!ownMove || !ownMove()) player.takeTurn();
        } else if (stop == Stop::Dialog && !seeksCompany) {
            dismissDialog(session);
        } else if (stop == Stop::Stairs && seeksCompany) {
            // Turns the stairs down, since company is still to be found on this floor.
            answer(session, "放棄");
        } else {
            return stop;
        }
    }
    throw Failure("found no way off the floor");
}

}  // namespace driver::floorplay
