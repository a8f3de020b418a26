/*
 * Turns touches into attacks, turns and held walking directions. A new finger is offered to the
 * attack button, then the angle button, then the pad, and the first area that accepts it stores
 * its id, by which later events are matched. The `_checkTouch` methods test and act at once: a
 * call can light a button, switch the mode or steer the character. Lifting a finger, a cancelled
 * touch and sliding off a button all lead to `_touchCancel`, which undoes what that finger had set
 * up.
 */
#include "dungeon/floor/DungeonControllerABS.h"

#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvBuilders.h"

namespace {

constexpr float kPadSide = 300;
constexpr float kButtonSide = 200;
constexpr int kIdleOpacity = 80;
constexpr int kHeldOpacity = 200;

}  // namespace

// The pictures must exist before the listener is added, since the handlers use the sprites
// directly.
void DungeonControllerABS::onEnter() {
    DungeonPad::onEnter();
    addPictures();

    // Adapts a handler for one touch to the list that the listener delivers. `handle` is captured
    // by value, because the parameter is gone by the time a touch arrives.
    const auto forEach = [this](void (DungeonControllerABS::*handle)(const Touch&)) {
        return [this, handle](const std::vector<Touch>& touches) {
            for (const Touch& touch : touches) (this->*handle)(touch);
        };
    };
    addMultiTouchListener({
        .onBegan = forEach(&DungeonControllerABS::onTouchBegan),
        .onMoved = forEach(&DungeonControllerABS::onTouchMoved),
        .onEnded = forEach(&DungeonControllerABS::onTouchEnded),
        .onCancelled = forEach(&DungeonControllerABS::_touchCancel),
    });
}

void DungeonControllerABS::addPictures() {
    addPad(kIdleOpacity);
    padSprite->setPosition(kPadCentre);
    padSprite->setScale(1.4f);

    const auto addArrowTo = [this](Vec2 facing, Vec2 offset) {
        Sprite* arrow = addArrow(offset, 1.5f);
        arrow->setRotation(rotationFor(facing));
        return arrow;
    };
    arrowRightUp = addArrowTo(QvDGChar::RIGHT_UP, {10, 10});
    arrowLeftUp = addArrowTo(QvDGChar::LEFT_UP, {-10, 10});
    arrowRightDown = addArrowTo(QvDGChar::RIGHT_DOWN, {10, -10});
    arrowLeftDown = addArrowTo(QvDGChar::LEFT_DOWN, {-10, -10});
    // Sets the opacity of all four arrows, so it has to follow their creation.
    highlightArrow(QvDGChar::ANGLE_NONE);

    attackButton = Qv::addSprite(this, "010.500.4.png", At::point(getAttackCentre()));
    attackButton->setScale(1.4f);
    angleButton = Qv::addSprite(this, "010.500.5.png", At::point(getAngleCentre()));
    angleButton->setScale(1.2f);
    for (Sprite* picture : {padSprite, attackButton, angleButton}) picture->setOpacity(kIdleOpacity);
}

// The two button squares overlap, so the order decides. At width w, attack spans x from w-310 to
// w-110 and y from 110 to 310, angle x from w-390 to w-190 and y from -25 to 175. A touch at
// (w-250, 150) goes to attack, or to angle if another finger holds attack. A finger that is
// refused stays without an area until it is put down again.
void DungeonControllerABS::onTouchBegan(const Touch& touch) {
    if (!attackTouch && _checkTouchAttack(touch.location)) {
        attackTouch = touch.id;
    } else if (!angleTouch && _checkTouchAngle(touch.location)) {
        angleTouch = touch.id;
    } else if (!mainTouch && _checkTouchMain(touch.location)) {
        mainTouch = touch.id;
    }
}

void DungeonControllerABS::onTouchMoved(const Touch& touch) {
    // An empty optional equals no id, so an area without a finger cannot match.
    if (touch.id == attackTouch) {
        // Also lets go when the scene stops awaiting input. Sliding back onto the button does not
        // press it again.
        if (!_checkTouchAttack(touch.location)) _touchCancel(touch);
    } else if (touch.id == angleTouch) {
        if (!_checkTouchAngle(touch.location)) _touchCancel(touch);
    } else if (touch.id == mainTouch) {
        // The result is ignored on purpose: a finger that leaves the square keeps its last
        // direction until it is lifted.
        _checkTouchMain(touch.location);
    }
}

void DungeonControllerABS::onTouchEnded(const Touch& touch) {
    // Has to come before `_touchCancel`, which forgets the id. A cancelled touch skips this step
    // and so never attacks.
    if (touch.id == attackTouch && _checkTouchAttack(touch.location)) DungeonScene::getCharManager()->actionAttackMe();
    _touchCancel(touch);
}

void DungeonControllerABS::_touchCancel(const Touch& touch) {
    if (touch.id == attackTouch) {
        attackTouch.reset();
        attackButton->setOpacity(kIdleOpacity);
    } else if (touch.id == angleTouch) {
        angleTouch.reset();
        setTouchMode(TouchMode::Walk);
        DungeonScene::getMapManager()->hideAttackHit();
        // Or the finger that was turning the character would start to walk it.
        if (mainTouch) endMainTouch();
    } else if (touch.id == mainTouch) {
        endMainTouch();
    }
}

void DungeonControllerABS::endMainTouch() {
    releaseDirection();
    mainTouch.reset();
    highlightArrow(QvDGChar::ANGLE_NONE);
}

bool DungeonControllerABS::_checkEnable() { return DungeonScene::isAwaitingInput(); }

bool DungeonControllerABS::_checkTouchMain(Vec2 location) {
    // `canTurn()` is false without a character, which is why `getMe()` can be used directly below.
    if (!isInSquare(location, kPadCentre, kPadSide) || !canTurn()) return false;
    const Vec2 facing = _getTouchPosAngle(kPadCentre, location);
    if (facing == DungeonScene::getMe()->padAngle) return false;

    if (touchMode == TouchMode::Turn) {
        if (!_checkEnable()) return false;
        // Clearing the held direction keeps the character from walking while it turns.
        releaseDirection();
        QvDGCharMe* me = DungeonScene::getMe();
        if (me->angle != facing) me->setAngle(facing);
        DungeonScene::getMapManager()->showAttackHitMe();
    } else {
        // Walking does not ask `_checkEnable()`, so a direction can be held while the scene is not
        // awaiting input.
        if (!canWalk()) return false;
        holdDirection(facing);
    }
    highlightArrow(facing);
    return true;
}

bool DungeonControllerABS::_checkTouchAttack(Vec2 location) {
    if (!isInSquare(location, getAttackCentre(), kButtonSide) || !_checkEnable()) return false;
    attackButton->setOpacity(kHeldOpacity);
    return true;
}

bool DungeonControllerABS::_checkTouchAngle(Vec2 location) {
    if (!isInSquare(location, getAngleCentre(), kButtonSide) || !_checkEnable()) return false;
    setTouchMode(TouchMode::Turn);
    return true;
}

Sprite* DungeonControllerABS::arrowFor(Vec2 facing) const {
    if (facing == QvDGChar::RIGHT_UP) return arrowRightUp;
    if (facing == QvDGChar::LEFT_UP) return arrowLeftUp;
    if (facing == QvDGChar::RIGHT_DOWN) return arrowRightDown;
    return facing == QvDGChar::LEFT_DOWN ? arrowLeftDown : nullptr;
}

void DungeonControllerABS::highlightArrow(Vec2 facing) {
    for (Sprite* arrow : allArrows()) arrow->setOpacity(kIdleOpacity);
    if (Sprite* held = arrowFor(facing)) held->setOpacity(kHeldOpacity);
}

void DungeonControllerABS::setTouchMode(TouchMode mode) {
    touchMode = mode;
    const bool turning = mode == TouchMode::Turn;
    const Color3 tint = turning ? Color3(255, 255, 0) : kWhite;
    angleButton->setOpacity(turning ? kHeldOpacity : kIdleOpacity);
    angleButton->setColor(tint);
    for (Sprite* arrow : allArrows()) arrow->setColor(tint);
}
