#pragma once

#include "frame/QvCommon.h"

class QvDGRoom;

/// A block of two by two floor chips: a place for an actor.
class QvDGSpot : public Ref {
public:
    /// Only plain spots are populated. Nobody walks onto a blocked one.
    enum class Type { Plain = 1, Blocked = 2, Passage = 3, BetweenRooms = 9 };

    static QvDGSpot* create() { return make<QvDGSpot>(); }

    /// The cells of the block whose top-left cell is given: that one, then x + 1, then y + 1, then both.
    static std::vector<Vec2> blockAt(Vec2 cell) {
        return {cell, cell + Vec2(1, 0), cell + Vec2(0, 1), cell + Vec2(1, 1)};
    }
    std::vector<Vec2> getRegion() const { return blockAt(mapPosition); }

    Type spotType = Type::Plain;
    Vec2 mapPosition;          ///< The top-left cell.
    QvDGRoom* room = nullptr;  ///< Of the top-left chip.
};
