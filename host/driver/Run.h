#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <string>

#include "driver/Options.h"
#include "process/LocalServer.h"

namespace driver {

/// Reads a script and keeps the processes that play it: the server, and one game for each device. It holds no game
/// itself, so `restart` gives a really new one, and a crash is still reported with its line.
class Run {
public:
    explicit Run(Options options);
    ~Run();

    /// Throws `Failure`, naming the line, when a command fails.
    void play(std::istream& script, const std::filesystem::path& name);
    void playFile(const std::filesystem::path& path);
    /// Moves the clock on between two lines.
    void passTime(std::int64_t seconds) { time += seconds; }

private:
    struct Device {
        Player player = Player::New;
        std::unique_ptr<ChildProcess> game;
    };

    void playLine(const std::string& line, const std::filesystem::path& folder);
    void takeOptions(Words& words);
    void switchDevice(Words& words);
    void sendToGame(const std::string& line);
    void startServer();
    /// Serves the file's bytes under the name, at a new version of the name's folder, from a server started anew.
    void serve(Words& words, const std::filesystem::path& folder);
    void startGame(Device& device);

    Options options;
    std::filesystem::path scratch;
    std::unique_ptr<LocalServer> server;
    std::filesystem::path content;  ///< Empty while the server serves the sample game's own.
    std::map<std::string, Device> devices;
    std::string deviceName;
    std::int64_t time;
    int launches = 0;
    int includeDepth = 0;
};

}  // namespace driver
