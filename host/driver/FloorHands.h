#pragma once

#include "engine/core/Geometry.h"

class QvOItem;

namespace driver {

class Session;

/// A player's fingers on a dungeon floor, with whichever pad is set. Each move starts in the player's turn.
class FloorHands {
public:
    explicit FloorHands(Session& session) : session(session) {}

    void step(eng::Vec2 facing);
    void turn(eng::Vec2 facing);
    void attack();
    /// Through the bag.
    void use(const QvOItem* item);
    void evolve();

private:
    Session& session;
};

}  // namespace driver
