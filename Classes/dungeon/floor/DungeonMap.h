#pragma once

#include "dungeon/floor/CellIndex.h"
#include "dungeon/floor/QvDGMap.h"
#include "dungeon/floor/QvDGRoom.h"
#include "dungeon/floor/QvDGSpot.h"
#include "frame/QvCommon.h"

class QvDGMapMaker;

/// The isometric layer that carries the floor and its actors, and answers all questions about the floor's geometry.
/// A look-up gives the first match, or null.
class DungeonMap : public Layer {
public:
    static DungeonMap* create() { return make<DungeonMap>(); }

    static Vec2 convertMapToPos(Vec2 mapPosition);
    static Vec2 convertPosToMap(Vec2 position);
    /// Not symmetric: `a` stands for a body of two by two cells, which reaches further towards larger coordinates.
    static int getDistance(Vec2 a, Vec2 b);

    /// Builds the floor of the current scene.
    void onEnter() override;
    void onExit() override;

    const std::vector<RefPtr<QvDGMap>>& getMap() const { return maps; }
    const std::vector<RefPtr<QvDGRoom>>& getRoom() const { return rooms; }
    QvDGMap* getMapWithMapPosition(Vec2 mapPosition) const { return mapIndex.find(mapPosition); }
    /// Hands over a chip or null for each position; nothing at all when there is no floor.
    void getMapWithMapPosition(const std::vector<Vec2>& mapPositions, const std::function<void(QvDGMap*)>& visit) const;
    QvDGRoom* getRoomWithRoomPosition(Vec2 roomPosition) const { return roomIndex.find(roomPosition); }
    QvDGRoom* getRoomWithMapPosition(Vec2 mapPosition) const;
    QvDGSpot* getSpotWithMapPosition(Vec2 mapPosition) const { return spotIndex.find(mapPosition); }
    /// The spot at the cell, or at one of the eight around it, on which no item lies.
    QvDGSpot* getSpotWithMapPositionCircle(Vec2 mapPosition) const;
    /// A plain spot that nothing overlaps. It gives up after a hundred draws.
    QvDGSpot* getFreeSpotRandom() const;

    void lightDownMap();
    /// Does nothing for null.
    void lightDownRoom(const QvDGRoom* room);

    /// Marks the cells that an attack would reach, in place of the earlier marks.
    void showAttackHit(const std::vector<Vec2>& cells);
    void showAttackHitMe();
    void hideAttackHit();

    Size size;  ///< The columns and rows of rooms in use; (0, 0) when no floor was built.

private:
    void addRoom(QvDGRoomData* pattern, int roomSize);
    void addChipSprites(const QvDGMapMaker& maker);

    std::vector<RefPtr<QvDGRoom>> rooms;
    std::vector<RefPtr<QvDGMap>> maps;
    std::vector<RefPtr<QvDGSpot>> spots;
    CellIndex<QvDGRoom> roomIndex;
    CellIndex<QvDGMap> mapIndex;
    CellIndex<QvDGSpot> spotIndex;
};
