#pragma once

#include "data/Record.h"
#include "frame/TSingleton.h"

class QvMDungeon;
class QvMDungeonEnemy;
class QvMDungeonItem;
class QvMDungeonShopLevel;

/// The dungeon tables of the run, fetched once by `QvApiMap::getAll`, and the choice of each floor from them.
class WqDungeonManager : public TSingleton<WqDungeonManager> {
public:
    void reset();
    bool isCached() const { return !dungeons.empty(); }

    /// These replace if any.
    void setDungeon(const Json* array);
    void setDungeonEnemy(const Json* array);
    void setDungeonItem(const Json* array);
    /// Takes the whole answer, and draws each shop floor's article for the rest of the run.
    void setDungeonShop(const Json* answer);

    /// Chooses the record for the running quest's current floor and attaches its enemies, items and shop. Null when
    /// none fits; `reset` then makes room for fresh tables.
    QvMDungeon* getDungeon();

private:
    RecordList<QvMDungeon> candidatesFor(int floor) const;
    void furnish(QvMDungeon& dungeon, int floor) const;

    RecordList<QvMDungeon> dungeons;  ///< Highest level first.
    RecordList<QvMDungeonEnemy> dungeonEnemies;
    RecordList<QvMDungeonItem> dungeonItems;
    RecordList<QvMDungeonShopLevel> shopLevels;
};
