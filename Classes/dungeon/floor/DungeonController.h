#pragma once

#include "dungeon/floor/DungeonPad.h"

/// The floating pad, which appears under the finger. A tap attacks, a short drag turns, a long one walks.
class DungeonController : public DungeonPad {
public:
    static DungeonController* create() { return make<DungeonController>(); }

    void onEnter() override;

private:
    enum class TouchState { None = 0, Turning = 1, Walking = 2 };

    bool onTouchBegan(Vec2 location);
    void onTouchMoved(Vec2 location);
    void onTouchEnded(Vec2 location);
    void turn(Vec2 facing);
    void walk(Vec2 facing);
    void letGo();
    void removeArrow();

    Vec2 touchStart;
    TouchState touchState = TouchState::None;
    Sprite* arrowSprite = nullptr;
};
