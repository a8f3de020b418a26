/*
 * Runs one play of a soak as a driver command, and taps the game from its launch to the hub, the
 * home screen or a floor. The command builds a Life on its own stack, hooks the life's observers
 * to the session's frames, and then hands over to the play. A watchdog alarm ends the process when
 * a frame takes too long.
 */
#include "soak/Life.h"

#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "data/master/QvMQuest.h"
#include "data/store/QvDMaster.h"
#include "driver/Game.h"
#include "driver/ServerControl.h"
#include "dungeon/floor/DungeonScene.h"
#include "engine/gfx/LateDecoding.h"
#include "flow/hub/MainScene.h"
#include "frame/QvSystem.h"
#include "home/HomeMenuLayer.h"

extern "C" __attribute__((weak)) void __sanitizer_print_stack_trace();

namespace soak {

namespace {

constexpr unsigned kLongestFrameSeconds = 120;
/// Reads talks, and hits no button.
constexpr Vec2 kNeutralPoint{568, 20};

// The stack printer is a weak symbol, null unless a sanitizer is linked in. _exit skips
// destructors and exit handlers, which could wait for whatever the stuck frame holds.
void reportHang(int) {
    std::fputs("A frame does not end:\n", stderr);
    if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
    _exit(EXIT_FAILURE);
}

}  // namespace

driver::Command Life::command(const std::string& name, void (*play)(Life&)) {
    const auto run = [play](driver::Session& session, driver::Words& words) {
        const Dice dice(static_cast<std::uint32_t>(words.takeNumber()));
        Life life{session, dice, static_cast<int>(words.takeNumber())};
        textures::decodeLate();
        std::signal(SIGALRM, reportHang);
        alarm(kLongestFrameSeconds);
        // A new alarm replaces the pending one, so the limit holds for each frame and not for the
        // whole play. Observers run in the vector's order; one put at the front sees the frame
        // first.
        session.afterFrame = [&life] {
            alarm(kLongestFrameSeconds);
            for (const auto& observer : life.afterFrame) observer();
        };
        play(life);
    };
    return {name, run, driver::Command::Needs::Nothing};
}

void Life::launch() { session.execute("frames 1"); }

void Life::reachHub() {
    launch();
    const auto arrived = [] { return hub() && hub()->getMainLayer(); };
    driver::game::tapThrough(session, "the hub", {"關閉", "確定", "和「雨蛙童」一起走", "PUSH START"}, arrived,
                             kNeutralPoint);
}

void Life::reachHomeOrFloor() {
    const auto arrived = [] {
        // A floor whose state is past Playing does not count as reached, so its closing screens
        // are tapped through.
        return isAtHome() || (isOnFloor() && DungeonScene::getInstance()->playState <= PlayState::Playing);
    };
    const std::vector<driver::Target> buttons{"確定", "關閉", "任務繼續", "放棄", "繼續"};
    driver::game::tapThrough(session, "the home screen or a floor", buttons, arrived, kNeutralPoint);
}

void Life::depart(int quest) {
    ledger.note("depart " + std::to_string(quest));
    const QvMQuest* master = QvDMaster::findQuest(quest);
    // Only what the quest asks for is set: a clear of its prerequisite, one of its required item,
    // or a daily count of 0. The server must have this before the departure is requested.
    nlohmann::json permits = nlohmann::json::object();
    if (master->prerequisiteQuestId > 0) permits["clears"][master->prerequisiteQuestId.asString()] = 1;
    if (master->requiredItemId > 0) permits["storage"][master->requiredItemId.asString()] = 1;
    if (master->dailyLimit) permits["params"][master->dailyLimit->key.asString()] = 0;
    driver::server::askState({{"set", permits}});
    session.execute("depart " + std::to_string(quest) + " no-wait");
}

MainScene* hub() { return QvSystem::getInstance()->mainScene; }

bool isAtHome() {
    return hub() && dynamic_cast<HomeMenuLayer*>(hub()->getMainLayer()) && !driver::game::isWaiting() &&
           !Director::getInstance()->isInTransition();
}

bool isOnFloor() { return DungeonScene::getInstance() && DungeonScene::getInstance()->isRunning(); }

}  // namespace soak
