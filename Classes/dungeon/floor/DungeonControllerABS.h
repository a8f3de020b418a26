#pragma once

#include <array>
#include <optional>

#include "dungeon/floor/DungeonPad.h"

/// The fixed pad: directions on the left; on the right an attack button, and a button that makes directions only turn.
/// Each of the three takes one finger.
class DungeonControllerABS : public DungeonPad {
public:
    static constexpr Vec2 kPadCentre{150, 225};

    static DungeonControllerABS* create() { return make<DungeonControllerABS>(); }

    void onEnter() override;

    Vec2 getAttackCentre() const { return {getContentSize().width - 210, 210}; }
    Vec2 getAngleCentre() const { return {getContentSize().width - 290, 75}; }

private:
    enum class TouchMode { Walk = 1, Turn = 2 };

    void addPictures();
    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void _touchCancel(const Touch& touch);
    void endMainTouch();

    static bool _checkEnable();
    /// Each says whether its area took the location, and then shows it.
    bool _checkTouchMain(Vec2 location);
    bool _checkTouchAttack(Vec2 location);
    bool _checkTouchAngle(Vec2 location);
    /// The arrow that points to a facing, or null for none.
    Sprite* arrowFor(Vec2 facing) const;
    std::array<Sprite*, 4> allArrows() const { return {arrowRightUp, arrowLeftUp, arrowRightDown, arrowLeftDown}; }
    void highlightArrow(Vec2 facing);
    void setTouchMode(TouchMode mode);

    TouchMode touchMode = TouchMode::Walk;
    /// The ids of the touches that own the three areas.
    std::optional<int> mainTouch, attackTouch, angleTouch;
    Sprite* arrowRightUp = nullptr;
    Sprite* arrowLeftUp = nullptr;
    Sprite* arrowRightDown = nullptr;
    Sprite* arrowLeftDown = nullptr;
    Sprite* attackButton = nullptr;
    Sprite* angleButton = nullptr;
};
