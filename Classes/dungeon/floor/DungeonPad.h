#pragma once

#include "frame/QvCommon.h"

/// What the two pads share. A pad never moves the character: it turns it, starts its attack, or holds a direction
/// that the character follows for as long as it is held.
class DungeonPad : public Layer {
public:
    static bool isFixedPadChosen();

    /// The facing towards a touch. Ties go left and down.
    static Vec2 _getTouchPosAngle(Vec2 reference, Vec2 touch);

    bool init() override;
    void onExit() override;

protected:
    /// Adds `padSprite`, with its two turning rings.
    void addPad(int ringOpacity);
    /// Adds an arrow to the pad, this far from its middle.
    Sprite* addArrow(Vec2 offset, float scale);
    static float rotationFor(Vec2 facing);
    static bool isInSquare(Vec2 location, Vec2 centre, float side);

    /// Whether the character's state lets it turn, and walk. Both are false without a character.
    static bool canTurn();
    static bool canWalk();
    static void holdDirection(Vec2 facing);
    static void releaseDirection();
    /// Also marks what an attack would then reach.
    static void turnTo(Vec2 facing);

    Sprite* padSprite = nullptr;
};
