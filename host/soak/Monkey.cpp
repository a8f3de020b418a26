/*
 * Plays the game by random gestures, drawn from the life's dice and noted in the ledger. Each act
 * either takes a sensible turn on a floor, or looks at the stage, makes one gesture and pauses;
 * then it waits for the network's outcome. An observer that runs after each frame sets the count
 * of gestures back to 0 when the place changes. That count tells act when it is trapped, and
 * moveOn when it has got away.
 */
#include "soak/Monkey.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/master/QvMQuest.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "driver/FloorPlay.h"
#include "driver/Game.h"
#include "driver/ServerControl.h"
#include "dungeon/floor/DungeonScene.h"
#include "embedded/EmbeddedJava.h"
#include "engine/core/Clock.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/EditBox.h"
#include "flow/hub/MainScene.h"
#include "frame/QvMenu.h"
#include "frame/QvSystem.h"
#include "soak/Agreement.h"

namespace soak {

namespace {

/// A place is a floor, or a building of the hub with all its screens. After so many gestures it counts as a trap.
constexpr int kMostGesturesInPlace = 3000;
/// By then every building and quest is open.
constexpr int kLastChapter = 3;
constexpr int kSecondFinger = 1;
constexpr double kLongPressSeconds = 0.6;

// Among these are a number too large for 64 bits, format directives, quotes and markup, characters
// of several bytes, and texts too long for most fields.
const std::vector<std::string> kTexts{
    "",
    " ",
    "0",
    "1",
    "50",
    "-1",
    "99999999999999999999",
    "a",
    "200000001",
    "200000005",
    "%s%d%n{0}",
    "'\"\\<b>&",
    "霧谷😀é",
    std::string(300, 'W'),
    "霧谷的黃昏很長很長很長很長很長很長很長很長很長很長很長很長很長很長很長很長很長",
};

}  // namespace

Monkey::Monkey(Life& life, Network& network) : life(life), network(network), session(life.session), dice(life.dice) {
    // Repeated numbers weigh the choice: 5 has three chances in eleven, 2 and 7 have one each. It
    // is made once, so a monkey keeps going back to the same building.
    favouriteBuilding = dice.pick({2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7});
    // The observer holds this monkey's address, so the monkey must outlive the life's frames and
    // must not be moved.
    life.afterFrame.emplace_back([this] { watchPlace(); });
}

void Monkey::act() {
    if (++gesturesInPlace > kMostGesturesInPlace) {
        throw Failure(fmt::format("found no way to leave {}", fmt::join(screensBefore, ", ")));
    }
    if (!playTurn()) {
        Stage stage = Stage::look();
        noteScreens(stage);
        gesture(stage);
        pause();
    }
    network.awaitOutcome();
    // Only the change to being at home counts as an arrival, so the check and the short cuts come
    // once per visit, and not while a request is under way.
    const bool atHome = isAtHome() && network.isIdle();
    if (atHome && !wasAtHome) onArrivalAtHome();
    wasAtHome = atHome;
}

// Acts at least once, and until the place changes. An act raises the count by one, say from 7 to
// 8, and the loop goes on; if the place changed on the way the count is back at 0, which is not
// above 7.
void Monkey::moveOn() {
    for (int before = -1; gesturesInPlace > before;) {
        before = gesturesInPlace;
        act();
    }
}

void Monkey::watchPlace() {
    const bool hubIsSwitching = hub() && !hub()->getMainLayer();
    // A hub without a main layer is between two buildings. The count starts anew when that ends,
    // not when it begins.
    if (std::exchange(hubWasSwitching, hubIsSwitching) && !hubIsSwitching) gesturesInPlace = 0;
    if (isOnFloor() && floor != DungeonScene::getInstance()) {
        floor = DungeonScene::getInstance();
        // The player belongs to one floor, so each new scene gets a fresh one. playTurn relies on
        // it being there.
        floorPlayer.emplace(session);
        gesturesInPlace = 0;
    }
}

void Monkey::noteScreens(const Stage& stage) {
    for (const std::string& screen : stage.screens) {
        // A screen counts when it appears, not again for each gesture made while it stays.
        if (!screensBefore.contains(screen)) ++life.ledger.report["screens: " + screen];
    }
    screensBefore = stage.screens;
}

void Monkey::onArrivalAtHome() {
    // Once an answer is lost, the game and the server may differ without a fault of the game.
    if (!network.lostAnAnswer) checkAgreement();

    const bool isFree = QvSystem::getInstance()->getTutorialStep() == 0 && !QvDQuest::getInstance()->getData() &&
                        Stage::look().alerts.empty() && QvDUser::getData()->group >= kLastChapter;
    if (!isFree) return;
    // Short cuts, without which most gestures would be spent on the home screen's own menus.
    if (dice.percent(10)) {
        // One arrival in ten departs. A quarter of the others, 22.5 in a hundred of all, go to the
        // favourite building, and the rest are left to the gestures.
        departAtRandom();
    } else if (dice.percent(25)) {
        life.ledger.note(fmt::format("hub {}", favouriteBuilding));
        hub()->changeMenuLayer(static_cast<MainScene::Layers>(favouriteBuilding));
    }
}

void Monkey::departAtRandom() {
    // After a lost answer the server may know of a run that the game does not.
    if (driver::server::askState(nlohmann::json::object())["run"]["quest"] != 0) return;
    // Spoiling is off only while the departure is requested, and then returns to its former
    // setting, which may have been off as well.
    const bool spoiled = std::exchange(network.spoils, false);
    life.depart(dice.pick(QvDMaster::getInstance()->questList)->id);
    network.spoils = spoiled;
}

/// On a floor, spells of sensible play alternate with the random gestures.
bool Monkey::playTurn() {
    using namespace driver::floorplay;
    // A player closes the status sheet or the equipment menu before moving on, and the gestures do that in time. Moves
    // under them would go nowhere, while the player counted them as turns spent on an enemy.
    if (findStop() != Stop::Turn || isPadCovered()) return false;
    // A spell lasts 5 to 60 turns. Stops of another kind do not shorten it, as they return above
    // with the count untouched.
    if (floorTurnsLeft == 0 && dice.percent(15)) floorTurnsLeft = dice.between(5, 60);
    if (floorTurnsLeft == 0) return false;
    --floorTurnsLeft;
    life.ledger.note("a turn on the floor");
    try {
        floorPlayer->takeTurn();
    } catch (const Failure&) {
        // A panel was left open over the bag's button. A fault of the game is reported again by the next frame or look.
        floorTurnsLeft = 0;
    }
    // The short limit, one time in ten, lets the next gesture fall while the floor is still
    // moving.
    session.runUntil([] { return findStop().has_value(); }, dice.percent(90) ? 5 : 0.1);
    return true;
}

void Monkey::gesture(Stage& stage) {
    // Without a choice, the store's sheet and the advert show.
    if (dice.percent(2)) embedded::setStoreOutcome(dice.pick({"buy", "twice", "interrupt", "fail", "disabled"}));
    if (dice.percent(2)) embedded::setAdvertOutcome(dice.pick({"watch", "skip", "fail", "break"}));

    // Without a focused text field, a thousand rolls give 730 presses, 130 taps, 95 drags, 30
    // touches with two fingers, 12 absences, 1 link and 2 extra draws. With one, rolls up to 800
    // type, so no control is pressed and only 60 rolls are left for taps.
    const int roll = dice.between(1, 1000);
    if (TextInput::getFocus() && roll <= 800) return type();
    if (roll <= 730) return pressControl(stage);
    if (roll <= 860) return tapAnywhere();
    if (roll <= 955) return dragAnywhere();
    if (roll <= 985) return tapWithTwoFingers(stage);
    if (roll <= 997) return goAway();
    if (roll <= 998) return followRescueLink();
    life.ledger.note("draw");
    Director::getInstance()->draw();
}

void Monkey::pause() {
    // A quarter of the pauses wait for nothing, so that gestures also hit transitions and open
    // requests. The others wait for quiet, but not for long, since it may not come.
    if (dice.percent(25)) return session.runFrames(dice.between(0, 12));
    session.runFrames(dice.between(10, 30));
    const auto isReady = [this] {
        return network.isIdle() && !(hub() && hub()->waiting) && !Director::getInstance()->isInTransition();
    };
    session.runUntil(isReady, 1.5);
}

// Tries controls in random order until one responds. A menu's control is returned with the finger
// still down, and the caller must lift it. When nothing responds, no touch is left.
std::optional<Stage::Control> Monkey::touchControl(Stage& stage) {
    std::map<std::string, int> namesakes;
    for (const Stage::Control& control : stage.controls) ++namesakes[control.name];

    // A weighted shuffle. The nodes are held, since even a touch that misses may remove them.
    std::multimap<double, std::pair<Stage::Control, RefPtr<Node>>> order;
    for (const Stage::Control& control : stage.controls) {
        // The smallest value comes first, and a control's chance to lead is in proportion to 1 /
        // wear. One never tried has a wear of 2 and one tried 8 times has 10, so the fresh one
        // leads five times in six. Three namesakes each wear three times as fast, and together
        // weigh as much as one.
        const double wear = (2.0 + life.ledger.tried[control.name]) * namesakes[control.name];
        order.insert({-std::log(dice.fraction()) * wear, {control, control.node}});
    }
    std::map<const QvMenu*, int> misses;
    for (const auto& [rank, entry] : order) {
        const Stage::Control& control = entry.first;
        // Two misses rule out the rest of a menu, which is probably covered. Controls without a
        // menu share one count, under the null key.
        if (misses[control.menu] == 2) continue;
        touches::begin(control.middle);
        // A text field shows its hit by taking the focus, which is looked for after the finger is
        // lifted. A menu's button shows it while held down.
        if (!control.menu) touches::end(control.middle);
        const bool hit =
            control.menu ? static_cast<QvMenuChild*>(control.node)->isPushed() : TextInput::getFocus() == control.node;
        if (hit) {
            // Only hits count as tries, so a covered button keeps its good chance for later.
            ++life.ledger.tried[control.name];
            return control;
        }
        touches::cancelAll();
        ++misses[control.menu];
    }
    return std::nullopt;
}

void Monkey::pressControl(Stage& stage) {
    const std::optional<Stage::Control> control = touchControl(stage);
    if (!control) return tapAnywhere();
    const Vec2 point = control->middle;
    // Of a hundred presses 4 become drags, 6 are held, 80 are plain taps and 10 are double taps.
    const int roll = dice.between(1, 100);
    const auto note = [&](const char* how) {
        life.ledger.note(fmt::format("{} {:.0f} {:.0f}: {}", how, point.x, point.y, control->name));
    };
    if (roll <= 4) {
        note("drag");
        return session.drag(point, stage.controls.empty() ? anyPoint() : dice.pick(stage.controls).middle);
    }
    const bool holds = roll <= 10;
    const bool repeats = roll > 90;
    note(holds ? "hold" : repeats ? "double-tap" : "tap");
    holds ? session.runSeconds(kLongPressSeconds) : session.runFrames(1);
    touches::end(point);
    if (!repeats) return;
    // After a gap of up to 8 frames, the second tap may meet the same button or whatever the first
    // one opened.
    session.runFrames(dice.between(0, 8));
    session.press(point);
}

void Monkey::type() {
    const std::string text = dice.pick(kTexts);
    life.ledger.note("type " + text);
    ++life.ledger.report["gestures: text"];
    // One time in five the old text stays, and the new one is added to it.
    if (dice.percent(80)) {
        for (std::size_t left = TextInput::getFocus()->getText().size(); left > 0; --left) TextInput::eraseLast();
    }
    TextInput::insert(text);
    // Without the return key the field may keep its focus, and the next gesture is then likely to
    // type again.
    if (dice.percent(70)) TextInput::pressReturn();
}

void Monkey::tapAnywhere() {
    // Texts stand on what takes touches without being a button.
    std::vector<driver::Sighting> texts;
    if (dice.percent(30)) texts = driver::screen::look(driver::Sighting::Kind::Text);
    const Vec2 point = texts.empty() ? anyPoint() : dice.pick(texts).area.center();
    life.ledger.note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    session.press(point, dice.percent(5) ? kLongPressSeconds : 0);
}

void Monkey::dragAnywhere() {
    const Vec2 from = anyPoint();
    const Vec2 to = anyPoint();
    life.ledger.note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    ++life.ledger.report["gestures: drag"];
    const int frames = dice.between(2, 12);
    touches::begin(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // One step per frame: with 4 frames the finger moves to 1/4, 1/2, 3/4 and exactly the end.
        touches::move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        session.runFrames(1);
    }
    touches::end(to);
}

void Monkey::tapWithTwoFingers(Stage& stage) {
    const Vec2 second = stage.controls.empty() ? anyPoint() : dice.pick(stage.controls).middle;
    const std::optional<Stage::Control> first = touchControl(stage);
    life.ledger.note(fmt::format("two fingers {:.0f} {:.0f}: {}", second.x, second.y, first ? first->name : ""));
    ++life.ledger.report["gestures: two fingers"];
    // The first finger is still on its menu button when the second comes down. It lifts a frame
    // later, while the second stays for up to 20 frames more.
    touches::begin(second, kSecondFinger);
    session.runFrames(1);
    if (first) touches::end(first->middle);
    session.runFrames(dice.between(0, 20));
    touches::end(second, kSecondFinger);
}

void Monkey::goAway() {
    const int seconds = dice.percent(3) ? 24 * 3600 : dice.pick({1, 30, 200, 700});
    life.ledger.note(fmt::format("away {}", seconds));
    ++life.ledger.report["gestures: background"];
    session.getRuntime().enterBackground();
    // The clock moves while the game is in the background, so it finds the time gone on its
    // return, without a real wait. A whole day, 3 times in 100, also brings a new date.
    wallclock::advance(seconds);
    session.getRuntime().enterForeground();
}

void Monkey::followRescueLink() {
    life.ledger.note("rescue link");
    ++life.ledger.report["gestures: rescue link"];
    embedded::openRescueLink(dice.pick(kTexts));
}

Vec2 Monkey::anyPoint() {
    const Size size = Director::getInstance()->getVisibleSize();
    // x is drawn before y, so that a seed gives the same point again.
    const double x = dice.fraction() * size.width;
    return {x, dice.fraction() * size.height};
}

}  // namespace soak
