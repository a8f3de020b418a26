#pragma once

#include "frame/QvCommon.h"
#include "frame/QvInt.h"

class QvDGMap;
class QvDGRoomData;

/// A room of the floor.
class QvDGRoom : public Ref {
public:
    /// The sides on which a room opens, as bits.
    enum RoomGate { West = 1, North = 2, East = 4, South = 8 };

    static QvDGRoom* create() { return make<QvDGRoom>(); }
    /// Takes the pattern's id, gates and present position, but not its chips.
    static QvDGRoom* create(const QvDGRoomData* pattern);

    QvInt roomId;
    Vec2 roomPosition;  ///< On the grid of rooms; x grows to the east and y to the south.
    int gate = 0;
    std::vector<RefPtr<QvDGMap>> maps;
};
