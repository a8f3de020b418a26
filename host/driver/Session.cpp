/*
 * Plays script lines against a game in this process, one frame at a time. `execute` fills in
 * variables, finds the command in the shared table, launches the game if the command needs it, and
 * runs it. All game time passes through `runFrames`, on which the waits, `settle` and the touch
 * methods build. `framesSinceSettled` ties them together: each frame raises it, and settling or
 * `holdStill` resets it, which lets the next command act without waiting.
 */
#include "driver/Session.h"

#include <cmath>
#include <cstdio>

#include "driver/Game.h"
#include "embedded/BuildPaths.h"
#include "embedded/EmbeddedJava.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Worker.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

using namespace eng;

namespace driver {

namespace {

/// Longer than the gap between one alert's texts and the next one's, shorter than the tick of a countdown.
constexpr int kQuietFrames = 54;
constexpr double kBriefSettleSeconds = 6;
constexpr double kButtonReadySeconds = 2;
constexpr int kDragFrames = 20;
constexpr int kRestFrames = 10;

// The table lives inside a function so that it exists as soon as the first `CommandTable` needs
// it: those constants are built in several files, in no fixed order among them.
std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> table;
    return table;
}

bool isUnderWay() {
    return http::isBusy() || audio::isBusy() || worker::isBusy() || Director::getInstance()->isInTransition() ||
           game::isWaiting();
}

// Serves only to be compared with an earlier reading. It holds no positions, so a label that
// merely moves does not count as a change.
std::string allTexts() {
    std::string texts;
    for (const Sighting& sighting : screen::look(Sighting::Kind::Text)) texts += sighting.text;
    return texts;
}

}  // namespace

// Names must be unique across all tables. For a constant at namespace scope the exception comes
// before `main` and ends the process.
CommandTable::CommandTable(std::initializer_list<Command> added) {
    for (const Command& command : added) {
        if (!commands().emplace(command.name, command).second) throw std::logic_error("two commands " + command.name);
    }
}

Session::Session(Setup wanted) : setup(std::move(wanted)) {
    if (setup.options.trace) logging::setLevel(logging::Level::Debug);
    // Set before the application is created, so that damage reported during its creation is caught
    // too. The handler only records a fault; `runFrames` and `execute` throw it later, outside the
    // logging call.
    logging::setUnusableHandler([this](const std::string& line) {
        const auto isOf = [&line](const std::string& name) {
            // The quotes keep "a.png" from matching a report about "ba.png".
            return line.find(fmt::format("\"{}\" is damaged", name)) != std::string::npos;
        };
        if (const auto expected = std::ranges::find_if(expectedDamage, isOf); expected != expectedDamage.end()) {
            // One expectation covers one report, so a second report of the same file is a fault
            // again.
            expectedDamage.erase(expected);
            return;
        }
        if (setup.options.allowContentFaults) {
            std::fprintf(stderr, "allowed: %s\n", line.c_str());
            return;
        }
        contentFault = line;
    });
    audio::setPlayObserver([this](const std::string& name, bool, float) { heard.push_back(name); });
    rng::seed(setup.options.seed);
    files::setRoots(buildpaths::kContent, setup.options.home + "/game");
    files::createDirectory(files::getWritablePath());
    application = createApplication(setup.settingsPath);
    game::trustServer();
    if (setup.options.player == Player::Veteran) game::becomeVeteran();
}

// Defined here because the header only declares `Application` and `Runtime`, and deleting them
// needs their full types.
Session::~Session() = default;

// Can run only once, as it moves the application into the runtime; `execute` sees to that by
// checking `runtime`. The runtime must be stored before any frame runs or the veteran is played to
// the home screen.
void Session::launch() {
    embedded::startActivity(setup.settingsPath, setup.options.home);
    View::Config view;
    view.frameSize = setup.options.frameSize;
    runtime = std::make_unique<Runtime>(std::move(application), view);
    runFrames(1);
    if (setup.options.player == Player::Veteran) game::playToHome(*this);
}

void Session::execute(const std::string& line) {
    Words words(expandVariables(line));
    const std::string name = words.takeWord();
    const auto command = commands().find(name);
    if (command == commands().end()) throw Failure("unknown command " + name);
    if (command->second.needs == Command::Needs::Game && !runtime) launch();
    command->second.run(*this, words);
    if (!words.empty()) throw Failure("too many arguments: " + words.getRest());
    // Catches a fault recorded by a command that ran no frame afterwards.
    if (!contentFault.empty()) throw Failure(contentFault);
}

void Session::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // What other threads do takes no frames, so that a run is the same however they are scheduled.
        http::waitUntilIdle();
        audio::waitUntilIdle();
        worker::waitUntilIdle();
        const auto stepStart = std::chrono::steady_clock::now();
        Director::getInstance()->step();
        lastStep = std::chrono::steady_clock::now() - stepStart;
        embedded::endFrame();
        ++framesSinceSettled;
        leakWatch.afterFrame();
        if (afterFrame) afterFrame();
        // Checked inside the loop, so that a long wait stops at the frame that found the fault.
        if (!contentFault.empty()) throw Failure(contentFault);
    }
}

// Rounds to the nearest frame: 0.01 seconds is 0.6 frames and runs one.
void Session::runSeconds(double seconds) { runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

// Tests the condition before the first frame, so one that already holds costs no time, and once
// more after the last. Two seconds give up to 120 frames and 121 tests.
bool Session::runUntil(const std::function<bool()>& condition, double seconds) {
    for (double frames = seconds * kFramesPerSecond; !condition(); --frames) {
        if (frames <= 0) return false;
        runFrames(1);
    }
    return true;
}

void Session::waitFor(const std::string& what, const std::function<bool()>& condition, double seconds) {
    if (!runUntil(condition, seconds)) throw Failure("waited in vain for " + what);
}

Sighting Session::waitFor(const Target& target) {
    std::optional<Sighting> found;
    // The condition keeps what it found, so the sighting returned belongs to the frame that ended
    // the wait.
    waitFor(target.description, [&] { return (found = screen::find(target)).has_value(); });
    return *found;
}

bool Session::settle(double seconds) {
    // Reading the screen costs more than a frame does.
    constexpr int kFramesPerLook = 6;
    int frames = 0;
    int quietFrames = 0;
    std::string texts = allTexts();
    // Called once before each frame by `runUntil`, so it can count frames. Texts are read on each
    // sixth call, and any change or work under way starts the quiet count again. A still game
    // reaches 54 on the 54th call, after 53 frames.
    const auto isSettled = [&] {
        const std::string before = texts;
        if (++frames % kFramesPerLook == 0) texts = allTexts();
        const bool changed = texts != before;
        quietFrames = changed || isUnderWay() ? 0 : quietFrames + 1;
        return quietFrames >= kQuietFrames;
    };
    const bool settled = runUntil(isSettled, seconds);
    // Also done when time ran out, so that the next command does not wait all over again.
    holdStill();
    return settled;
}

// The result is ignored: a screen that never comes to rest delays a command by six seconds at
// most, but does not fail it.
void Session::settleBriefly() {
    if (framesSinceSettled > 0) settle(kBriefSettleSeconds);
}

// The game gets at least one frame with the finger down, even for zero seconds, and one more to
// react to its lifting.
void Session::press(Vec2 point, double seconds) {
    touches::begin(point);
    runFrames(1);
    runSeconds(seconds);
    touches::end(point);
    runFrames(1);
}

void Session::drag(Vec2 from, Vec2 to) {
    touches::begin(from);
    // The finger rests before it lifts, so that a list does not fly on.
    for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
        // From x 0 to 100, frame 10 is at 50 and frame 20 at 100; the cap holds it there for the
        // ten frames of rest.
        touches::move(from + (to - from) * std::min(1.0f, static_cast<float>(frame) / kDragFrames));
        runFrames(1);
    }
    touches::end(to);
    runFrames(1);
}

Vec2 Session::aimAt(const Target& target) {
    // Must be read before settling, which resets the counter.
    const bool onThisFrame = framesSinceSettled == 0;
    settleBriefly();
    if (!screen::find(target)) {
        waitFor(target);
        settleBriefly();
    } else if (onThisFrame) {
        // No frame has run since the script asked to hold still, so the target is taken where it
        // is, without waiting for its button.
        return screen::find(target)->area.center();
    }
    const auto isReady = [&] {
        const std::optional<Sighting> found = screen::find(target);
        return found && !game::isOnDisabledButton(*found);
    };
    // A button that stays disabled is tapped all the same: a script may want to show that nothing happens.
    runUntil(isReady, kButtonReadySeconds);
    // Looks again, because the target may have moved or gone while frames ran.
    return waitFor(target).area.center();
}

void Session::setVariable(const std::string& name, const std::string& value) const {
    if (!files::write(setup.variablesFolder + "/" + name, value)) throw Failure("cannot keep the variable " + name);
}

// In "a ${n}" with n kept as 42, start is 2 and end is 5; four characters are replaced and the
// search goes on from 4. Skipping the value means that a "${" inside it is not expanded.
std::string Session::expandVariables(std::string line) const {
    for (std::size_t start = 0; (start = line.find("${", start)) != std::string::npos;) {
        const std::size_t end = line.find('}', start);
        const std::string name = line.substr(start + 2, end - start - 2);
        const std::optional<std::string> value = files::read(setup.variablesFolder + "/" + name);
        // A missing closing brace fails here too, before `end` is used to replace anything.
        if (!value || end == std::string::npos) throw Failure("unknown variable " + name);
        line.replace(start, end + 1 - start, *value);
        start += value->size();
    }
    return line;
}

}  // namespace driver
