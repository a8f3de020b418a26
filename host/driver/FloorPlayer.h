#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "driver/FloorHands.h"

class QvDGChar;
class QvDGCharEnemy;
class QvDGRoom;

namespace driver {

/// Plays one floor as a plain player would. It heals, eats and evolves when it is time, fights what stands in reach,
/// picks up what it has seen and explores until it finds the stairs. When those are barred, it clears the floor.
class FloorPlayer {
public:
    explicit FloorPlayer(Session& session) : hands(session) {}

    /// Makes one move. Call it in the player's turn.
    void takeTurn();

    /// Heads for the shop keeper, or whoever else is no enemy, in place of the stairs. So it does without stairs.
    bool seeksCompany = false;

private:
    using CellTest = std::function<bool(eng::Vec2 cell)>;

    /// Each of these says whether it found something to do.
    bool lookAfterSelf();
    bool strike(const std::function<bool(const QvDGChar*)>& wanted);
    bool fetchItems();
    bool hunt(bool everywhere);
    bool headForGoal();
    bool explore();
    bool walkTo(const CellTest& isGoal);

    std::optional<eng::Vec2> firstStepTo(const CellTest& isGoal, bool mindTraps) const;
    bool isWorthFighting(const QvDGChar* character) const;

    FloorHands hands;
    std::set<const QvDGRoom*> visited;
    std::map<const QvDGChar*, int> turnsSpentOn;
};

}  // namespace driver
