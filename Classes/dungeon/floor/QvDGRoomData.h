#pragma once

#include "data/master/QvDGMapData.h"
#include "frame/QvCommon.h"
#include "frame/QvInt.h"

class QvDGMap;

/// One room pattern of a pattern file.
class QvDGRoomData : public Ref {
public:
    /// Null for a null item, and for one without "d".
    static QvDGRoomData* create(const Json* item) { return makeInit<QvDGRoomData>(item); }
    bool init(const Json* item);

    /// Hands over a new chip for each of the pattern's, moved by the offset.
    void convertMap(Vec2 offset, const std::function<void(QvDGMap*)>& place) const;

    QvInt roomId;                      ///< "x"
    int gate = 0;                      ///< "t": bits of `QvDGRoom::RoomGate`
    std::vector<QvDGMapData> mapData;  ///< "d"
    Vec2 roomPosition;                 ///< Where the maker put it last.
};
