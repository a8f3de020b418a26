#pragma once

#include "data/master/DungeonAction.h"
#include "data/master/QvMaster.h"
#include "data/owned/QvOOption.h"

class QvMItem : public QvMaster {
public:
    enum class ItemType {
        Money = 0,
        Medicine = 1,  ///< Restores `value` HP.
        Food = 2,      ///< Restores `value` satiety.
        Summon = 3,    ///< Calls the summon whose id is `value`.
        Tool = 4,
        Material = 5,
        Seed = 6,
        Unidentified = 9,
        Instant = 90,  ///< Used when it is picked up.
    };
    using Filter = std::vector<ItemType>;

    bool init(const Json* item) override;

    static std::string getPathImage(int itemId);
    std::string getPathImage() const { return getPathImage(id); }
    /// The name of the item's picture on a dungeon floor, without folder and extension.
    std::string getDungeonFileName() const;

    /// Falls back on the picture of item 0.
    Sprite* createSpriteIcon() const override;
    Sprite* createSprite() const override;
    QvMenuChild* createMenu() const override;

    /// Every type that can be owned.
    static Filter createFilter();
    bool checkFilter(const Filter& filter) const;

    bool isStorageLocked() const { return storageLock == 1; }
    bool isMarketLocked() const { return marketLock != 0; }
    bool isLostAtRunEnd() const { return lostAtRunEnd == 1; }
    bool isSaleLocked() const { return saleLock == 1; }

    QvEnum<ItemType> type;                  ///< "t"
    QvInt rarity;                           ///< "r"
    std::string description;                ///< "f"
    QvInt kind;                             ///< "k": number within the type
    QvInt value;                            ///< "v"
    std::vector<QvOOption> options;         ///< "o"
    QvInt storageLock;                      ///< "eo.bh": cannot be moved from the storage into the bag
    QvInt marketLock;                       ///< "eo.bm": cannot be listed on the market
    QvInt lostAtRunEnd;                     ///< "eo.do": leaves the bag when a run ends
    QvInt reuseChance;                      ///< "eo.re": a use keeps the item when a draw of 0 to 100 is below this
    QvInt saleLock;                         ///< "eo.bs": cannot be sold
    std::vector<DungeonAction> useActions;  ///< "eo.ua"
};
