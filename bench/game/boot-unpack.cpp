// The longest frame of a boot that unpacks all four packages, against the longest frame of a boot with nothing to
// unpack, on the real game and server. A frame is the frame thread's own time. The aim is at most 2.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ranges>

#include "driver/Session.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "flow/start/LoadScene.h"
#include "process/LocalServer.h"
#include "support/Ratio.h"

namespace {

using Seconds = std::chrono::duration<double>;

bool isBooting() {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    const auto isLoadScene = [](const auto& child) { return dynamic_cast<const LoadScene*>(child.get()) != nullptr; };
    return std::ranges::any_of(scene->getChildren(), isLoadScene);
}

/// The longest frame of the boot that the work starts, which ends in the hub.
double longestFrameOfBoot(driver::Session& session, const std::function<void()>& startBoot) {
    double longest = 0;
    bool booted = false;
    session.afterFrame = [&] {
        if (!isBooting()) return;
        booted = true;
        longest = std::max(longest, Seconds(session.lastStep).count());
    };
    startBoot();
    if (!booted) throw std::runtime_error("no boot was seen");
    session.afterFrame = nullptr;
    return longest;
}

void measure(benchmark::State& state, const std::filesystem::path& home) {
    constexpr std::int64_t kStartTime = 1'800'000'000;
    constexpr double kBootSeconds = 120;
    const driver::Setup setup{{.home = home, .player = driver::Player::Veteran}, home / "settings.json", home};
    const LocalServer server(home / "server", setup.options.seed, setup.settingsPath);
    eng::wallclock::setVirtual(kStartTime);
    driver::Session session(setup);
    // The launch of a fresh home fetches and unpacks every package on its way to the home screen.
    const double unpacking = longestFrameOfBoot(session, [&] { session.execute("settle"); });
    // Booted again in the same process, the home has all of them.
    const double nothing = longestFrameOfBoot(session, [&] {
        eng::Director::getInstance()->replaceScene(LoadScene::createScene());
        session.runFrames(1);
        if (!session.runUntil([] { return !isBooting(); }, kBootSeconds)) throw std::runtime_error("no hub");
    });
    state.counters["unpacking_longest_frame_ms"] = unpacking * 1000;
    state.counters["nothing_longest_frame_ms"] = nothing * 1000;
    bench::reportRatio(state, unpacking / nothing);
}

void bootUnpack(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto home = std::filesystem::temp_directory_path() / fmt::format("quenthal-boot-unpack-{}", getpid());
    for ([[maybe_unused]] auto iteration : state) {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        measure(state, home);
    }
    std::filesystem::remove_all(home);
}

BENCHMARK(bootUnpack)->Name("boot-unpack")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
