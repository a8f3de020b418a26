/*
 * Reads a room pattern from its JSON record and builds new chips from it on demand, leaving the
 * pattern unchanged for reuse.
 */
#include "dungeon/floor/QvDGRoomData.h"

#include "data/Record.h"
#include "dungeon/floor/QvDGMap.h"

bool QvDGRoomData::init(const Json* item) {
    const Json* chips = json::member(item, "d");
    if (!hasChildren(chips)) return false;
    roomId = QvInt::JtoI(item, "x");
    gate = json::getInt(item, "t");
    mapData = readValues<QvDGMapData>(chips);
    // Dropped here, so `convertMap` makes no chip for an empty record.
    std::erase_if(mapData, [](const QvDGMapData& chip) { return chip.empty(); });
    return true;
}

void QvDGRoomData::convertMap(Vec2 offset, const std::function<void(QvDGMap*)>& place) const {
    for (const QvDGMapData& data : mapData) {
        QvDGMap* chip = QvDGMap::create(data);
        chip->mapPosition += offset;
        place(chip);
    }
}
