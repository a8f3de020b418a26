#pragma once

#include "frame/QvCommon.h"

class DungeonScene;
class QvDGMap;
class QvDGRoomData;
class QvDGSpot;

/// Lays out one floor from the room patterns that its record names. It looks what it has handed over up in the
/// scene's map layer, so each callback must register its argument there at once.
class QvDGMapMaker : public Ref {
public:
    using RoomCallback = std::function<void(QvDGRoomData*)>;
    using Chips = std::vector<RefPtr<QvDGMap>>;

    /// Null when the chip sheet or the pattern file cannot be read.
    static QvDGMapMaker* create(DungeonScene* scene) { return makeInit<QvDGMapMaker>(scene); }
    bool init(DungeonScene* floorScene);

    /// Hands over a pattern for each room, with its position set. Gives the columns and rows in use.
    Size makeRoomData(const RoomCallback& place) const;
    void makeMapChip(const Chips& chips, const std::function<void(QvDGMap*, Sprite*)>& place) const;
    void makeFreeSpot(const Chips& chips, const std::function<void(QvDGSpot*)>& place) const;

    QvDGRoomData* getRoomWithID(int id) const;
    /// A pattern with all the required gates and none of the excluded ones; null when there is none.
    QvDGRoomData* getRoomRandom(int gateRequired, int gatesExcluded) const;

private:
    bool loadChipSheet();
    bool loadPatterns();
    QvDGRoomData* drawRoomFor(int column, int row, int placedCount) const;

    DungeonScene* scene = nullptr;
    RefPtr<Texture> chipTexture;
    std::vector<RefPtr<QvDGRoomData>> roomDataList;
};
