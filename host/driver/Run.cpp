/*
 * Plays a script line by line: a few commands are handled here, and the others go to the game of
 * the current device, which runs in a child process of its own. Server and games start only when a
 * line first needs them. A single virtual time travels with each request and comes back with the
 * answer, so that all devices share one clock. A failure in a game returns as text and is thrown
 * again here, with the script's name and line added.
 */
#include "driver/Run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "driver/Session.h"
#include "embedded/BuildPaths.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace driver {

namespace {

/// 15 January 2027, 16:00 in the time zone below.
constexpr std::int64_t kStartTime = 1'800'000'000;
// POSIX counts offsets westward, so -8 means eight hours ahead of UTC: the start time is 08:00 UTC
// and 16:00 here.
constexpr const char* kTimeZone = "HKT-8";
constexpr const char* kFirstDevice = "main";
constexpr int kMaxIncludeDepth = 16;

/// A comment is a whole line that starts with "#", or follows " # ".
std::string withoutComment(const std::string& line) {
    const std::string text = Words(line).getRest();
    // `wait 3 # note` leaves `wait 3`; a "#" without a space on both sides stays part of the
    // command.
    return text.starts_with('#') ? "" : text.substr(0, text.find(" # "));
}

/// The game's process. Each request is "TIME LINE", and each answer "TIME", or "TIME PROBLEM" as the last one.
int serveCommands(const Setup& setup, std::int64_t startTime, const Channel& channel) {
    eng::wallclock::setVirtual(startTime);
    std::unique_ptr<Session> session;
    while (const std::optional<std::string> request = channel.readLine()) {
        std::string problem;
        try {
            Words words(*request);
            // Another device may have played meanwhile.
            eng::wallclock::advance(words.takeNumber() - static_cast<double>(eng::wallclock::now()));
            // Made within the try, so that a launch that fails is answered as a problem like any
            // failed command.
            if (!session) session = std::make_unique<Session>(setup);
            session->execute(words.getRest());
        } catch (const std::exception& error) {
            // An answer is one line, so line breaks in the message are escaped.
            problem = std::regex_replace(error.what(), std::regex("\n"), "\\n");
            std::fprintf(stderr, "On screen:\n%s", screen::describe(Sighting::Kind::Text).c_str());
        }
        // Output is flushed before the answer lets the driver go on, and because `_exit` below
        // would drop what is still buffered.
        std::fflush(nullptr);
        channel.writeLine(std::to_string(eng::wallclock::now()) + " " + problem);
    }
    _exit(EXIT_SUCCESS);
}

}  // namespace

// The environment is set here, before any server or game is started, so that the child processes
// inherit the time zone and the silent audio driver.
Run::Run(Options wanted) : options(std::move(wanted)), deviceName(kFirstDevice), time(kStartTime) {
    std::string pattern = fs::temp_directory_path() / "quenthal-drive-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Failure("cannot make " + pattern);
    scratch = pattern;
    fs::create_directory(scratch / "variables");
    setenv("TZ", kTimeZone, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Run::~Run() {
    // Games go first, then the server, and last the folder that holds their files.
    devices.clear();
    server.reset();
    eng::files::removeDirectory(scratch);
}

void Run::playFile(const fs::path& path) {
    std::ifstream script(path);
    if (!script || fs::is_directory(path)) throw Failure("cannot read " + path.string());
    if (++includeDepth > kMaxIncludeDepth) throw Failure("scripts include each other");
    play(script, path);
    --includeDepth;
}

void Run::play(std::istream& script, const fs::path& name) {
    int number = 1;
    for (std::string written; std::getline(script, written); ++number) {
        const std::string line = withoutComment(written);
        if (line.empty()) continue;
        if (options.trace) std::fprintf(stderr, "> %s\n", line.c_str());
        try {
            playLine(line, name.parent_path());
        } catch (const Failure& failure) {
            // An included script fails inside the line that includes it, so each level puts its
            // own name and line number in front.
            throw Failure(fmt::format("{}:{}: {}\n  {}", name.string(), number, line, failure.what()));
        }
    }
}

void Run::playLine(const std::string& line, const fs::path& folder) {
    Words words(line);
    if (words.takeIf("options")) return takeOptions(words);
    if (words.takeIf("include")) return playFile(folder / words.takeText());
    // Lines with `options` or `include` have returned by now, so an included script can still set
    // options before the server starts.
    if (!server) startServer();
    if (words.takeIf("serve")) return serve(words, folder);
    if (words.takeIf("allow-content-faults")) {
        if (!words.empty()) throw Failure("too many arguments: " + words.getRest());
        const auto isRunning = [](const auto& device) { return device.second.game != nullptr; };
        // A game gets its copy of the options at launch, so one that is already running would not
        // notice the change.
        if (std::ranges::any_of(devices, isRunning)) throw Failure("allow-content-faults comes before a launch");
        options.allowContentFaults = true;
        return;
    }
    if (words.takeIf("device")) return switchDevice(words);
    if (words.takeIf("restart")) {
        if (!words.empty()) throw Failure("too many arguments: " + words.getRest());
        // Only the process ends; the device keeps its entry, and its next command launches the
        // game anew.
        return devices[deviceName].game.reset();
    }
    sendToGame(line);
}

void Run::takeOptions(Words& words) {
    if (server) throw Failure("options come before the first command");
    while (!words.empty()) options.take(words.takeWord(), words);
}

void Run::switchDevice(Words& words) {
    deviceName = words.takeWord();
    // Without a player the line only switches. A player named here waits for the next launch of
    // that device, which uses it up.
    if (!words.empty()) devices[deviceName].player = takePlayer(words);
}

void Run::sendToGame(const std::string& line) {
    Device& device = devices[deviceName];
    if (!device.game) startGame(device);
    device.game->getChannel().writeLine(std::to_string(time) + " " + line);
    const std::optional<std::string> answer = device.game->getChannel().readLine();
    // Exceptions in the game come back as answers, so no answer at all means that its process is
    // gone.
    if (!answer) throw Failure("the game crashed");
    Words words(*answer);
    time = static_cast<std::int64_t>(words.takeNumber());
    // After a success nothing follows the time; any words left are the problem.
    if (!words.empty()) throw Failure(words.getRest());
}

void Run::startServer() {
    // A home within the scratch folder is deleted with it at the end of the run; one given by
    // option stays.
    options.home = fs::absolute(options.home.empty() ? scratch / "home" : fs::path(options.home));
    devices[kFirstDevice].player = options.player;
    server = std::make_unique<LocalServer>(options.home + "/server", options.seed, scratch / "settings.json");
}

void Run::serve(Words& words, const fs::path& folder) {
    const std::string name = words.takeWord();
    const fs::path file = folder / words.takeText();
    if (!words.empty()) throw Failure("too many arguments: " + words.getRest());
    // The first `serve` copies the content, so the original stays unchanged; later ones add to the
    // same copy, and their replacements pile up.
    if (content.empty()) {
        content = scratch / "content";
        fs::copy(fs::path(buildpaths::kContent) / "server", content, fs::copy_options::recursive);
    }
    const std::optional<std::string> bytes = eng::files::read(file);
    if (!bytes || !eng::files::write(content / "resources" / name, *bytes)) throw Failure("cannot serve " + name);
    // The folder's version, which stands first among its members.
    const std::string folderName = fs::path(name).parent_path();
    std::string manifest = eng::files::readText(content / "manifest.json");
    std::smatch version;
    // For the name `maps/a.json`, the entry `"maps": {"version": 12` matches with 12 as its second
    // group, and only those digits are replaced, by 13.
    const std::regex versionOf("(\"" + folderName + "\":\\s*\\{\\s*\"version\":\\s*)(\\d+)");
    if (!std::regex_search(manifest, version, versionOf)) throw Failure("the content has no folder " + folderName);
    const std::string newer = std::to_string(std::stoll(version[2]) + 1);
    manifest.replace(version.position(2), version.length(2), newer);
    if (!eng::files::write(content / "manifest.json", manifest)) throw Failure("cannot serve " + name);
    // The server reads its content as it starts, and the games find it at its new port once they are launched again.
    for (auto& [deviceName, device] : devices) device.game.reset();
    // The old server must be gone before its successor is built, since both use the same home; a
    // plain assignment would build the new one first.
    server.reset();
    server = std::make_unique<LocalServer>(options.home + "/server", options.seed, scratch / "settings.json", content);
}

void Run::startGame(Device& device) {
    Setup setup{options, scratch / "settings.json", scratch / "variables"};
    // Other devices keep their data below the first one's home, as in `devices/NAME`, so that each
    // has its own.
    if (deviceName != kFirstDevice) setup.options.home += "/devices/" + deviceName;
    // Launches are counted across all devices, so each gets a seed one higher than the last, and
    // playing the same script again gives the same seeds.
    setup.options.seed += launches++;
    // Only the first launch is played to the home screen; after a restart the script sees all of it.
    setup.options.player = std::exchange(device.player, Player::New);
    device.game =
        std::make_unique<ChildProcess>([&](const Channel& channel) { return serveCommands(setup, time, channel); });
}

}  // namespace driver
