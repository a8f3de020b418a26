/*
 * Copies a pattern's values into a fresh room, so the room keeps its place when the maker next
 * moves the shared pattern.
 */
#include "dungeon/floor/QvDGRoom.h"

#include "dungeon/floor/QvDGRoomData.h"

QvDGRoom* QvDGRoom::create(const QvDGRoomData* pattern) {
    QvDGRoom* room = create();
    room->roomId = pattern->roomId;
    room->gate = pattern->gate;
    room->roomPosition = pattern->roomPosition;
    return room;
}
