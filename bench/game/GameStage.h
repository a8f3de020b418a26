#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include "ScratchHome.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "frame/Qv.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"

namespace bench {

/// The game's settings, its packed content and a running scene with the shared frames, over a writable folder of
/// the benchmark's own; all of it is gone with it.
class GameStage {
public:
    GameStage() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        QvSettings::load(QUENTHAL_SETTINGS);
        eng::files::setSearchPaths({"data", home.path.string(), "server/resources"});
        wallclock::setVirtual(std::time(nullptr));
        const std::string& key = QvSettings::get().asset.textureKey;
        for (int part = 0; part < 4; ++part)
            eng::textures::setKeyPart(part, std::stoul(key.substr(part * 8, 8), nullptr, 16));
        Director::getInstance()->setView(View::create("bench"));
        QvSystem::getInstance()->designSize = Qv::getResolutionSize();
        Qv::loadPublicFrame();
        Director::getInstance()->replaceScene(Scene::create());
        Director::getInstance()->step();
    }
    ~GameStage() {
        Director::getInstance()->reset();
        Qv::releaseSingletons();
    }
    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;

private:
    const ScratchHome home;
};

}  // namespace bench
