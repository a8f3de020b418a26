/*
 * Supplies the pad picture, the touch geometry and the steps that steer the character. `canTurn`
 * and `canWalk` are the guards to ask before `turnTo` and `holdDirection`, which use the character
 * directly. A held direction lives in the character's `padAngle` and lasts until
 * `releaseDirection` clears it.
 */
#include "dungeon/floor/DungeonPad.h"

#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvBuilders.h"
#include "frame/QvSystem.h"

namespace {

constexpr char kSheet[] = "010/500.plist";
constexpr int kArrowZ = 10;
constexpr int kFixedPadMode = 1;

}  // namespace

bool DungeonPad::isFixedPadChosen() { return QvSystem::getInstance()->param.mode_controller == kFixedPadMode; }

Vec2 DungeonPad::_getTouchPosAngle(Vec2 reference, Vec2 touch) {
    // True if either coordinate is not a number; such a touch has no direction.
    if (std::isunordered(touch.x, touch.y)) return QvDGChar::ANGLE_NONE;
    // With the reference at (150, 225), a touch at (150, 300) is not to the right, so it gives
    // `LEFT_UP`.
    const bool right = touch.x > reference.x;
    if (touch.y > reference.y) return right ? QvDGChar::RIGHT_UP : QvDGChar::LEFT_UP;
    return right ? QvDGChar::RIGHT_DOWN : QvDGChar::LEFT_DOWN;
}

bool DungeonPad::init() {
    frames::addSheet(kSheet);
    return true;
}

void DungeonPad::onExit() {
    // A finger that is still down will not be heard of again.
    releaseDirection();
    Layer::onExit();
    frames::removeSheet(kSheet);
}

void DungeonPad::addPad(int ringOpacity) {
    padSprite = Qv::addSprite(this, "010.500.1.png", At::origin());
    const auto addRing = [&](const char* frame, int z, float degrees) {
        Sprite* ring = Qv::addSprite(padSprite, frame, At::center(), z);
        ring->setOpacity(ringOpacity);
        ring->runAction(act::forever(act::rotateBy(1.3f, degrees)));
    };
    // The rings turn in opposite directions, one full circle in 5.2 seconds and the other in 10.4.
    addRing("010.500.2.png", 1, 90);
    addRing("010.500.3.png", 2, -45);
}

Sprite* DungeonPad::addArrow(Vec2 offset, float scale) {
    Sprite* arrow = Qv::addSprite(padSprite, "010.500.10.png", At::center(offset.x, offset.y), kArrowZ);
    arrow->setScale(scale);
    return arrow;
}

// The unrotated arrow stands for `RIGHT_UP`, and the angles go on clockwise from there. No
// direction also gives 0.
float DungeonPad::rotationFor(Vec2 facing) {
    if (facing == QvDGChar::RIGHT_DOWN) return 90;
    if (facing == QvDGChar::LEFT_DOWN) return 180;
    return facing == QvDGChar::LEFT_UP ? 270 : 0;
}

bool DungeonPad::isInSquare(Vec2 location, Vec2 centre, float side) {
    return Rect(centre.x - side / 2, centre.y - side / 2, side, side).contains(location);
}

bool DungeonPad::canTurn() {
    const QvDGCharMe* me = DungeonScene::getMe();
    return me && me->stateMoveBegin != StateMoveBeginType::Bound;
}

// Stricter than `canTurn`: a state other than none, confusion or bound still allows a turn but no
// step.
bool DungeonPad::canWalk() {
    const QvDGCharMe* me = DungeonScene::getMe();
    return me &&
           (me->stateMoveBegin == StateMoveBeginType::None || me->stateMoveBegin == StateMoveBeginType::Confusion);
}

void DungeonPad::holdDirection(Vec2 facing) {
    DungeonScene::getMe()->padAngle = facing;
    // The marks lie on fixed cells and would stay behind once the character walks off.
    DungeonScene::getMapManager()->hideAttackHit();
}

void DungeonPad::releaseDirection() {
    // Accepts a missing character, since `onExit` calls this without asking first.
    if (QvDGCharMe* me = DungeonScene::getMe()) me->padAngle = QvDGChar::ANGLE_NONE;
}

void DungeonPad::turnTo(Vec2 facing) {
    DungeonScene::getMe()->setAngle(facing);
    DungeonScene::getMapManager()->showAttackHitMe();
}
