/*
 * Sets up the game once for the whole process and brings it back to a known state on request. The
 * constructor prepares folders, settings, texture key and view, then calls resetGame, which the
 * later helpers build on: stage is the scene that it installs, and writeFile fills the folder that
 * it empties.
 */
#include "fuzz/targets/Sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/View.h"
#include "frame/Qv.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "fuzz/targets/Target.h"
#include "support/Paths.h"

namespace fuzz {
namespace {

void useDensity(float pixelsPerUnit) {
    View* view = Director::getInstance()->getView();
    const Size design = Qv::getResolutionSize();
    // The design size stays and the frame grows: at 2 pixels per unit, a design 100 wide gets a
    // frame 200 wide.
    view->setFrameSize(design * pixelsPerUnit);
    view->setDesignResolution(design, ResolutionPolicy::ShowAll);
}

}  // namespace

Sandbox::Sandbox() : folder(std::filesystem::temp_directory_path() / "quenthal-fuzz-XXXXXX") {
    // mkdtemp replaces the six X in place, so from here on the member holds the real path, which
    // the destructor removes.
    require(mkdtemp(folder.data()), "no temporary folder can be made");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A fuzzer keeps to one processor, also when it draws.
    setenv("LP_NUM_THREADS", "0", 1);
    logging::setSink([](logging::Level, const std::string&) {});
    files::setRoots(paths::kContent, folder + "/home/");
    // The writable folder comes first, which is what lets a written file hide a packed one.
    files::setSearchPaths({files::getWritablePath(), "data", "server/resources"});
    QvSettings::load(paths::kSettings);
    for (int part = 0; part < 4; ++part) {
        // Eight hexadecimal digits make one part: part 1 reads characters 8 to 15.
        textures::setKeyPart(part, std::stoul(QvSettings::get().asset.textureKey.substr(part * 8, 8), nullptr, 16));
    }
    Director::getInstance()->setView(View::create("fuzz"));
    resetGame();
}

Sandbox::~Sandbox() { files::removeDirectory(folder); }

void resetGame() {
    constexpr std::int64_t kStartTime = 1'800'000'000;
    useDensity(1);
    http::shutDown();
    cutOffNetwork();
    Director::getInstance()->replaceScene(Scene::create());
    // One step with the new scene before the singletons are released.
    runFrames(1);
    Qv::releaseSingletons();
    files::removeDirectory(files::getWritablePath());
    files::createDirectory(files::getWritablePath());
    wallclock::setVirtual(kStartTime);
    rng::seed(1);
    QvSystem::getInstance()->designSize = Qv::getResolutionSize();
    Qv::loadPublicFrame();
}

void cutOffNetwork() {
    http::setTransport([](const HttpRequest&) { return HttpResponse{}; });
}

void writeFile(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = files::getWritablePath() + name;
    // The parent folder is made first, so names such as "fonts/1.fnt" work in an emptied folder.
    require(files::createDirectory(path.parent_path()) && files::write(path, bytes), "an input cannot be written");
}

Scene* stage() { return Director::getInstance()->getRunningScene(); }

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Director::getInstance()->step();
}

void takeDensity(std::string_view& input) { useDensity(kDensities[takeKind(input, std::size(kDensities))]); }

}  // namespace fuzz
