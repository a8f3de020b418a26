#pragma once

#include <GLES2/gl2.h>
#include <unistd.h>

#include <filesystem>

#include "../../tests/support/SampleRun.h"
#include "dungeon/floor/DungeonMap.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "frame/Qv.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "support/Ratio.h"

namespace bench {

/// A run on the sample content, with a largest and a small floor that hold the same enemies.
class SampleFloors {
public:
    SampleFloors() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        QvSettings::load(QUENTHAL_SETTINGS);
        std::filesystem::create_directories(home);
        files::setRoots(QUENTHAL_CONTENT, home);
        files::setSearchPaths({"data", "server/resources"});
        const std::string& key = QvSettings::get().asset.textureKey;
        for (int part = 0; part < 4; ++part)
            textures::setKeyPart(part, std::stoul(key.substr(part * 8, 8), nullptr, 16));
        Director::getInstance()->setView(View::create("bench"));
        QvSystem::getInstance()->designSize = Qv::getResolutionSize();
        Qv::loadPublicFrame();
        sample::startRun();
        large = openGrid(11, 7);
        small = openGrid(4, 2);
    }
    SampleFloors(const SampleFloors&) = delete;
    SampleFloors& operator=(const SampleFloors&) = delete;

    ~SampleFloors() {
        Director::getInstance()->reset();
        Qv::releaseSingletons();
        std::filesystem::remove_all(home);
    }

    /// Ends the floor in play, so that the next build does not pay for its removal.
    static void leave() {
        Director::getInstance()->replaceScene(Scene::create());
        Director::getInstance()->step();
    }

    /// Steps, draws, and waits for the graphics driver.
    static void runFrame() {
        Director::getInstance()->step();
        Director::getInstance()->draw();
        glFinish();
    }

    RefPtr<QvMDungeon> large;
    RefPtr<QvMDungeon> small;

private:
    /// Halls that are joined on all sides. The player starts in the second, on the line of its west and east gates.
    static QvMDungeon* openGrid(int columns, int rows) {
        constexpr int kHallWithAllGates = 615;
        std::string rooms;
        for (int cell = 0; cell < columns * rows; ++cell) {
            rooms += Qv::format("%s[%d, %d, %d]", cell ? ", " : "", cell % columns, cell / columns, kHallWithAllGates);
        }
        // The enemies never act and stand aside, so that the walk is the same on both floors.
        const char* members = R"("ec": [12, 12], "o": {"o": [%s], "mp": [18, 5], "sp": [2, 2]})";
        return sample::floorRecord(Qv::format(members, rooms), R"([{"i": 101, "p": 1, "m": 5, "o": {"p": [28, 9]}}])");
    }

    std::filesystem::path home = std::filesystem::temp_directory_path() / Qv::format("quenthal-bench-%d/", getpid());
};

}  // namespace bench
