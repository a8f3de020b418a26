/*
 * Runs the black screen between floors as a chain of timers: after the transition the caption
 * fades in, the caches are purged at 0.1 seconds and loading starts at 0.4. Loading fetches the
 * tables unless they are cached, then takes the dungeon, shows the floor number, changes the music
 * and replaces the scene a second later. A failure raises an alert whose callback starts the
 * loading again.
 */
#include "dungeon/floor/DungeonChanger.h"

#include "data/master/QvMDungeon.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/floor/FloorTitle.h"
#include "dungeon/floor/WqDungeonManager.h"
#include "frame/QvKit.h"
#include "net/QvApiMap.h"

namespace {

enum Timer { kPurgeTimer = 1, kLoadTimer = 2, kEnterTimer = 3 };

constexpr int kCaptionZ = 21;
constexpr int kFloorNumberZ = 22;

void changeMusic(const QvMDungeon& dungeon) {
    using enum QvMDungeon::FloorType;
    if (dungeon.type == HauntedHouse || dungeon.type == Paradise) {
        // Their music is part of the surprise when play begins.
        QvAudio::fadeoutMusic();
    } else if (!QvAudio::isPlayingMusic(dungeon.music)) {
        // A track that is already playing runs on from floor to floor instead of starting anew.
        QvAudio::crossfadeMusic(dungeon.music);
    }
}

void purgeTextures() {
    Director::getInstance()->purgeCaches();
    // The purge empties the caches, so the shared frames are loaded again at once.
    Qv::loadPublicFrame();
}

}  // namespace

Scene* DungeonChanger::createScene() { return Scene::createWith(make<DungeonChanger>()); }

void DungeonChanger::onEnter() {
    Layer::onEnter();
    FloorTitle::addCover(this);
}

void DungeonChanger::onTransitionEnd() {
    Qv::fadeIn(FloorTitle::addCaption(this, kCaptionZ), 0.3f);
    Qv::addSchedule(this, 0.1f, purgeTextures, kPurgeTimer);
    Qv::addSchedule(
        this, 0.4f, [this] { startLoadQuest(); }, kLoadTimer);
}

void DungeonChanger::startLoadQuest() {
    if (WqDungeonManager::getInstance()->isCached()) {
        startLoadScene();
        return;
    }
    Qv::startLoading(this);
    // `self` keeps this layer alive until the answer arrives.
    QvApiMap::getAll([self = RefPtr(this)](int code) {
        // A success code is not enough: startLoadScene needs the tables, so they must be in the
        // cache too.
        if (code == ResultCode::Success && WqDungeonManager::getInstance()->isCached()) {
            self->startLoadScene();
        } else {
            self->showNetworkAlert();
        }
        Qv::finishLoading(self);
    });
}

void DungeonChanger::startLoadScene() {
    dungeon = WqDungeonManager::getInstance()->getDungeon();
    if (!dungeon) {
        // The same tables would fail again, so the retry fetches new ones.
        WqDungeonManager::getInstance()->reset();
        showNetworkAlert();
        return;
    }
    Qv::fadeIn(FloorTitle::addFloorNumber(this, kFloorNumberZ), 0.3f);
    changeMusic(*dungeon);
    const auto enterFloor = [this] { Director::getInstance()->replaceScene(DungeonScene::createScene(dungeon)); };
    Qv::addSchedule(this, 1, enterFloor, kEnterTimer);
}

void DungeonChanger::showNetworkAlert() {
    QvAlertLayer::show(this, "網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。", [this] { startLoadQuest(); });
}
