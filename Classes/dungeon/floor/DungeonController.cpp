/*
 * Turns one touch into facing, walking or attacking, by how far the finger is from where it
 * landed. Inside the dead zone nothing turns, in the turning zone the character only faces the
 * finger, and beyond it the direction is held for walking. A touch that ends inside the dead zone
 * attacks. `touchState` and the arrow follow the gesture, and both its end and its cancelling go
 * through letGo.
 */
#include "dungeon/floor/DungeonController.h"

#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"

namespace {

constexpr float kDeadZone = 40;
constexpr float kTurningZone = 160;
constexpr float kPadScale = 1.35f;

}  // namespace

void DungeonController::onEnter() {
    DungeonPad::onEnter();
    addPad(255);
    // The arrow is a child of the pad, so it fades along with it.
    padSprite->setCascadeOpacity(true);
    padSprite->setOpacity(0);
    padSprite->setScale(kPadScale);
    padSprite->runAction(act::forever(act::sequence({
        act::easeBackOut(act::scaleTo(0.9f, 1.3f)),
        act::easeBackOut(act::scaleTo(1.4f, kPadScale)),
    })));

    addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch.location); },
        .onMoved = [this](const Touch& touch) { onTouchMoved(touch.location); },
        .onEnded = [this](const Touch& touch) { onTouchEnded(touch.location); },
        .onCancelled = [this](const Touch&) { letGo(); },
    });
}

bool DungeonController::onTouchBegan(Vec2 location) {
    if (!DungeonScene::isAwaitingInput()) return false;
    touchStart = location;
    touchState = TouchState::Turning;
    padSprite->setPosition(touchStart);
    padSprite->setScale(kPadScale);
    padSprite->runAction(act::fadeIn(0.08f));
    DungeonScene::getMapManager()->showAttackHitMe();
    return true;
}

void DungeonController::onTouchMoved(Vec2 location) {
    if (isInSquare(location, touchStart, kDeadZone) || !canTurn()) return;
    const Vec2 facing = _getTouchPosAngle(touchStart, location);
    // Made before the branch, because walk scales the arrow without a check.
    if (!arrowSprite) arrowSprite = addArrow({0, 0}, 1.3f);
    arrowSprite->setRotation(rotationFor(facing));
    if (isInSquare(location, touchStart, kTurningZone)) {
        turn(facing);
    } else {
        walk(facing);
    }
}

void DungeonController::turn(Vec2 facing) {
    if (touchState == TouchState::Walking) {
        touchState = TouchState::Turning;
        // Drops the arrow enlarged for walking; the next move makes one of the smaller size.
        removeArrow();
    }
    releaseDirection();
    const QvDGCharMe* me = DungeonScene::getMe();
    // The held direction is released in any case, but a character that is not ready keeps its
    // facing.
    if (me->angle != facing && me->actionState == ActionState::Ready) turnTo(facing);
}

void DungeonController::walk(Vec2 facing) {
    // A direction that is already held ends here, so small movements of the finger do not hold it
    // again.
    if (DungeonScene::getMe()->padAngle == facing || !canWalk()) return;
    holdDirection(facing);
    if (touchState == TouchState::Turning) {
        touchState = TouchState::Walking;
        arrowSprite->setScale(1.6f);
    }
}

void DungeonController::onTouchEnded(Vec2 location) {
    // Comes first, so that no direction is still held when the attack starts.
    letGo();
    // Asked again, because the game may have stopped waiting for input since the touch began.
    if (isInSquare(location, touchStart, kDeadZone) && DungeonScene::isAwaitingInput()) {
        DungeonScene::getCharManager()->actionAttackMe();
    }
}

void DungeonController::letGo() {
    padSprite->runAction(act::fadeOut(0.1f));
    removeArrow();
    touchState = TouchState::None;
    DungeonScene::getMapManager()->hideAttackHit();
    releaseDirection();
}

// The member is emptied in the same step, so the next move makes a new arrow instead of turning a
// removed one.
void DungeonController::removeArrow() { padSprite->removeChild(std::exchange(arrowSprite, nullptr)); }
