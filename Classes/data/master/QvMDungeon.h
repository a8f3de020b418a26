#pragma once

#include <functional>

#include "data/master/QvDGMapData.h"
#include "data/master/QvMDungeonEnemy.h"
#include "data/master/QvMDungeonFriend.h"
#include "data/master/QvMDungeonItem.h"
#include "data/master/QvMDungeonShop.h"

class QvDGTrap;

/// One kind of floor, and the draws of what it holds.
class QvMDungeon : public Ref {
public:
    enum class FloorType { Ordinary = 0, HauntedHouse = 1, Paradise = 2 };

    /// Both bounds included.
    struct CountRange {
        int draw() const;

        QvInt min;
        QvInt max;
    };

    bool init(const Json* item);

    /// A name that would leave the chip folder gives the path of no file.
    std::string getPathChipPLIST() const;
    std::string getPathChipPVRCCZ() const;

    void addEnemy(QvMDungeonEnemy* enemy);
    void addItem(QvMDungeonItem* item);
    /// The first of that number; null when there is none.
    QvMDungeonEnemy* getEnemyWithNo(int number) const;
    QvMDungeonItem* getItemWithNo(int number) const;

    /// Hands over the fixed entries or, without any, a random number of entries drawn by weight.
    void getEnemyRamdom(const std::function<void(QvMDungeonEnemy*)>& place) const;
    void getItemRamdom(const std::function<void(QvMDungeonItem*)>& place) const;
    /// Hands over `trapCount.draw()` new traps. Defined beside the traps.
    void getTrapRamdom(const std::function<void(QvDGTrap*)>& place) const;

    QvInt level = 1;         ///< "v"
    QvEnum<FloorType> type;  ///< "t"
    QvInt weight;            ///< "pd": among the candidate floors
    QvInt questId;           ///< "qi"
    QvInt enemyGroup;        ///< "eg"
    CountRange enemyCount;   ///< "ec"
    QvInt enemyWeightTotal;
    QvInt itemGroup;       ///< "ig"
    CountRange itemCount;  ///< "ic"
    QvInt itemWeightTotal;
    CountRange trapCount;                 ///< "tc"
    QvInt pattern;                        ///< "p": names the room-pattern file
    QvInt roomSize;                       ///< "rs": cells from one room's origin to the next
    QvInt roomLimit;                      ///< "fs": rooms of a random layout
    std::string chipSheet;                ///< "c"
    QvInt music;                          ///< "b"
    QvInt noStairs;                       ///< "o.s"
    Vec2 stairsPosition;                  ///< "o.sp": (0, 0) for none
    Vec2 startPosition;                   ///< "o.mp": (0, 0) for none
    std::vector<QvInt> fixedEnemies;      ///< "o.e": numbers
    std::vector<QvInt> fixedItems;        ///< "o.i": numbers
    std::vector<QvDGMapData> fixedRooms;  ///< "o.o"

    // Attached by the dungeon cache.
    RecordList<QvMDungeonEnemy> enemies;
    RecordList<QvMDungeonItem> items;
    RefPtr<QvMDungeonShop> shop;
    RefPtr<QvMDungeonFriend> metPlayer;
};
