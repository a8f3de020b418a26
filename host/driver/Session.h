#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/LeakWatch.h"
#include "driver/Options.h"
#include "driver/Screen.h"

namespace eng {
class Application;
class Runtime;
}  // namespace eng

namespace driver {

/// What one game process is started with.
struct Setup {
    Options options;  ///< With this device's own home and player.
    std::string settingsPath;
    std::string variablesFolder;  ///< One file a variable, so that they outlive the process.
};

/// One launch of the game, on a virtual clock. Whatever cannot be done throws `Failure`.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;
    /// How long a wait may take, in seconds of game time.
    static constexpr double kPatience = 60;

    explicit Session(Setup setup);
    ~Session();

    /// Runs one line of a script.
    void execute(const std::string& line);
    const Setup& getSetup() const { return setup; }
    /// Only commands that need the game may ask.
    eng::Runtime& getRuntime() { return *runtime; }

    // Time.

    void runFrames(int count);
    void runSeconds(double seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool runUntil(const std::function<bool()>& condition, double seconds);
    /// As `runUntil`, but fails with "waited in vain for WHAT".
    void waitFor(const std::string& what, const std::function<bool()>& condition, double seconds = kPatience);
    Sighting waitFor(const Target& target);
    /// Runs frames until nothing has been under way, and no text has changed, for a moment. False when time ran out.
    bool settle(double seconds);
    /// What commands do before they act or look: settles for a few seconds at most. Does nothing when the game has
    /// not moved since it last settled, or after `holdStill`.
    void settleBriefly();
    /// The next command acts on this very frame.
    void holdStill() { framesSinceSettled = 0; }

    // Touch. These act at once.

    void press(eng::Vec2 point, double seconds = 0);
    void drag(eng::Vec2 from, eng::Vec2 to);
    /// Waits until the target is on screen and its button, if it is on one, takes touches; gives its middle.
    eng::Vec2 aimAt(const Target& target);

    void setVariable(const std::string& name, const std::string& value) const;
    /// The game's finding the file damaged, once, is what a script means to happen, and no fault of the content.
    void expectDamage(const std::string& name) { expectedDamage.push_back(name); }

    std::vector<std::string> heard;  ///< The sound files played since the last `heard` command.
    std::function<void()> afterFrame;
    /// How long the last frame took the frame thread, without the waits for other threads before it.
    std::chrono::steady_clock::duration lastStep{};

private:
    void launch();
    std::string expandVariables(std::string line) const;

    Setup setup;
    std::unique_ptr<eng::Application> application;
    std::unique_ptr<eng::Runtime> runtime;
    std::string contentFault;
    std::vector<std::string> expectedDamage;
    LeakWatch leakWatch;
    long framesSinceSettled = 0;
};

/// A command of the script language.
struct Command {
    enum class Needs {
        Game,     ///< Launches the game first, if that has not happened yet.
        Nothing,  ///< May come before the launch, to prepare it.
    };

    std::string name;
    std::function<void(Session&, Words&)> run;
    Needs needs = Needs::Game;
};

/// Adds commands to the language. Any file of the driver may define one such constant.
struct CommandTable {
    CommandTable(std::initializer_list<Command> commands);
};

}  // namespace driver
