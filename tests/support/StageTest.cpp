/*
 * Sets up and tears down the process-wide state that a stage test runs on: log sink, clock, random
 * seed, file roots, texture key and the director's scene. The constructor puts these in place
 * before the test body, and the helpers then drive the shared director frame by frame, so a test
 * moves on by stepping rather than by waiting.
 */
#include "support/StageTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "support/Paths.h"

using namespace eng;

namespace {

constexpr std::int64_t kStartTime = 1'800'000'000;

std::string makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quenthal-test-XXXXXX";
    // The call overwrites the six X's in place, so the string then holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern + "/";
}

void useContentTextureKey() {
    const JsonDocument settings = json::parseFile(paths::kSettings);
    const std::string key = json::getString(json::member(settings.get(), "asset"), "textureKey");
    // Each part is eight hex digits: part 2 takes characters 16 to 23.
    for (int part = 0; part < 4; ++part) textures::setKeyPart(part, std::stoul(key.substr(part * 8, 8), nullptr, 16));
}

}  // namespace

StageTest::StageTest() : home(makeTemporaryFolder()) {
    logging::setSink([this](logging::Level level, const std::string& line) {
        if (level == logging::Level::Warning) warnings.push_back(line);
    });
    wallclock::setVirtual(kStartTime);
    rng::seed(1);
    files::setRoots(paths::kContent, home);
    files::setSearchPaths({"data", home, "server/resources"});
    useContentTextureKey();

    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View::create("tests"));
    scene = Scene::create();
    director->replaceScene(scene);
    director->step();
}

StageTest::~StageTest() {
    scene.reset();
    Director::getInstance()->reset();
    // The sink captures this fixture, so it must go before the warnings it fills do.
    logging::setSink({});
    std::filesystem::remove_all(home);
}

void StageTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Director::getInstance()->step();
}

// Rounds to the nearest frame at 60 a second: 0.33 seconds is 19.8, so 20 frames.
void StageTest::runSeconds(float seconds) { runFrames(static_cast<int>(std::lround(seconds * 60))); }

void StageTest::tap(Vec2 point) {
    touches::begin(point);
    touches::end(point);
    runFrames(1);
}

void StageTest::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    touches::begin(from);
    for (int step = 1; step <= kSteps; ++step) {
        // From 0 to 100 this moves to 10, 20 and so on up to 100. No frame follows the touch's
        // end.
        touches::move(from + (to - from) * static_cast<float>(step) / kSteps);
        runFrames(1);
    }
    touches::end(to);
}

Color3 StageTest::pixelAt(Vec2 point) {
    const Image image = Director::getInstance()->capture();
    // Image rows count down from the top and scene y counts up: at height 640, y 0 reads row 639.
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y)).rgb();
}

void StageTest::saveScreenshot(const std::string& path) {
    ASSERT_TRUE(files::write(path, Director::getInstance()->capture().encodePng()));
}

void StageTest::writeFile(const std::string& name, const std::string& bytes) const {
    files::createDirectory(std::filesystem::path(home + name).parent_path());
    ASSERT_TRUE(files::write(home + name, bytes));
}
