// The floor scene's camera.

#include "data/master/QvMDungeon.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/Qv.h"

namespace {

// Moving and zooming have separate ids so that both completions can be pending at once. They are
// scheduled on the camera layer, not on the scene, whose own timers also use 1 and 2.
enum Timer { kMoveTimer = 1, kZoomTimer = 2 };

constexpr float kEaseRate = 1.7f;
/// The camera looks at a body, not at its feet.
constexpr Vec2 kLift{0, 40};
// A quake of 5 jumps thus lasts 0.4 seconds.
constexpr float kSecondsPerQuake = 0.08f;

}  // namespace

Vec2 DungeonScene::_getCenterPos() const {
    const Size visible = Director::getInstance()->getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

Vec2 DungeonScene::_getCameraPos(Vec2 position, float scale) const {
    // With the centre at (480, 320), position (100, 60) and scale 2, the layer goes to (480, 320)
    // - (100, 100) * 2 = (280, 120). The lifted point is then drawn at 280 + 200 and 120 + 200,
    // the centre again.
    return _getCenterPos() - (position + kLift) * scale;
}

// This is the layer's offset from the screen centre, already scaled, and not a position on the
// map.
Vec2 DungeonScene::getCameraPosition() const { return camera->getPosition() - _getCenterPos(); }

void DungeonScene::cameraSetPosition(Vec2 position) {
    // A move still running would otherwise pull the layer away from the new position in the next
    // frames.
    camera->stopAllActions();
    camera->setPosition(_getCameraPos(position, zoom));
}

void DungeonScene::cameraSetTarget(const Node* target) {
    if (target) cameraSetPosition(target->getPosition());
}

void DungeonScene::cameraSetZoom(float scale) {
    camera->stopAllActions();
    zoom = scale;
    camera->setScale(zoom);
}

void DungeonScene::cameraMovePosition(Vec2 position, float seconds, Completion done) {
    // `zoom` already holds the scale that a running zoom is heading for, so the move ends where
    // the target will be centred at that scale.
    const Vec2 destination = _getCameraPos(position, zoom);
    if (seconds <= 0) {
        camera->setPosition(destination);
        return;
    }
    camera->runAction(act::easeOut(act::moveTo(seconds, destination), kEaseRate));
    // An empty function must not take the timer, which would keep it in place of the next one.
    if (done) Qv::addSchedule(camera, seconds, std::move(done), kMoveTimer);
}

void DungeonScene::cameraMoveTarget(const Node* target, float seconds, Completion done) {
    if (target) cameraMovePosition(target->getPosition(), seconds, std::move(done));
}

void DungeonScene::cameraMoveRoom(const QvDGRoom* room, float seconds, Completion done) {
    if (!room) return;
    // Half a room is added to reach the middle: room (2, 1) with a size of 10 gives cell (25, 15).
    const Vec2 centre = (room->roomPosition + Vec2(0.5f, 0.5f)) * static_cast<float>(dungeon->roomSize);
    cameraMovePosition(DungeonMap::convertMapToPos(centre) + kLift, seconds, std::move(done));
}

void DungeonScene::cameraZoom(float scale, float seconds, Completion done) {
    zoom = scale;
    camera->runAction(act::easeOut(act::scaleTo(seconds, zoom), kEaseRate));
    if (done) Qv::addSchedule(camera, seconds, std::move(done), kZoomTimer);
}

void DungeonScene::cameraZoomTarget(const Node* target, float scale, float seconds, Completion done) {
    // The zoom must come first because it stores the new scale, from which the move works out its
    // destination. In the other order the target would end up off centre.
    cameraZoom(scale, seconds);
    cameraMoveTarget(target, seconds, std::move(done));
}

void DungeonScene::cameraZoomRoom(const QvDGRoom* room, float scale, float seconds, Completion done) {
    cameraZoom(scale, seconds);
    cameraMoveRoom(room, seconds, std::move(done));
}

void DungeonScene::cameraZoomDefault(float seconds, Completion done) {
    cameraZoomTarget(getMe(), kDefaultZoom, seconds, std::move(done));
}

void DungeonScene::cameraActionQuake(float height, int count) {
    // The jump has no displacement, so the layer ends where it began. The negative height makes it
    // dip instead of rise.
    camera->runAction(act::jumpBy(static_cast<float>(count) * kSecondsPerQuake, {0, 0}, -height, count));
}
