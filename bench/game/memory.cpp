// Resident memory after 200 floors and 200 hub switches, against that after 20 of each. The aim is at most 1.1.
// The driver plays them on the real game and server, and some of the frames are drawn.

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "driver/Session.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "process/LocalServer.h"
#include "support/Ratio.h"

namespace {

constexpr int kRounds = 10;
/// Together they have 20 floors, of every scenery of the story and one of an event.
constexpr int kQuestsOfRound[] = {2, 4, 6, 7, 8, 9, 601};
constexpr int kSwitchesPerRound = 20;
constexpr int kHubScreens = 7;
/// A software renderer would take hours over all of them.
constexpr int kFramesPerDrawing = 60;
constexpr double kMegabyte = 1 << 20;

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// Shows a slow leak better, as it leaves out the code, Java's heap and what has been freed.
double allocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// Without the driver's line for each floor.
void playToEnd(driver::Session& session) {
    std::cout.setstate(std::ios::failbit);
    session.execute("play-run");
    std::cout.clear();
}

/// Starts and ends on the home screen.
void playRound(driver::Session& session) {
    for (const int quest : kQuestsOfRound) {
        session.execute(fmt::format("depart {}", quest));
        playToEnd(session);
        session.execute("tap 繼續");
        session.execute("tap 568 100 until 蛤蟆金庫");
    }
    for (int left = kSwitchesPerRound - 1; left >= 0; --left) {
        session.execute(fmt::format("hub {}", left % kHubScreens + 1));
    }
    session.execute("settle");
    session.heard.clear();  // The driver's own list.
}

void measure(benchmark::State& state, const std::filesystem::path& home) {
    constexpr std::int64_t kStartTime = 1'800'000'000;
    const driver::Setup setup{{.home = home, .player = driver::Player::Veteran}, home / "settings.json", home};
    const LocalServer server(home / "server", setup.options.seed, setup.settingsPath);
    eng::wallclock::setVirtual(kStartTime);
    driver::Session session(setup);
    session.afterFrame = [frames = 0]() mutable {
        if (++frames % kFramesPerDrawing != 0) return;
        eng::Director::getInstance()->draw();
        glFinish();  // In place of the swap, without which the graphics driver piles up frames.
    };

    playRound(session);
    const double early = residentMegabytes();
    state.counters["early_allocated_mb"] = allocatedMegabytes();
    for (int round = 1; round < kRounds; ++round) playRound(session);
    state.counters["late_allocated_mb"] = allocatedMegabytes();
    state.counters["early_resident_mb"] = early;
    bench::reportRatio(state, residentMegabytes() / early);
}

void memory(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto home = std::filesystem::temp_directory_path() / fmt::format("quenthal-memory-{}", getpid());
    std::filesystem::create_directories(home);
    for ([[maybe_unused]] auto iteration : state) measure(state, home);
    std::filesystem::remove_all(home);
}

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
