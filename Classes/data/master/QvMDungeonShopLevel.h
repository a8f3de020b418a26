#pragma once

#include "data/master/QvMDungeonShop.h"
#include "data/master/QvMDungeonShopItem.h"

/// A floor number that has a shop.
class QvMDungeonShopLevel : public Ref {
public:
    bool init(const Json* item);

    /// The shop, stocked with this level's article. Null when either is missing.
    QvMDungeonShop* getShop();

    QvInt floor;                         ///< "v"
    QvInt shopId;                        ///< "s"
    QvInt articleGroup;                  ///< "g"
    RefPtr<QvMDungeonShop> shop;         ///< Set by the dungeon cache.
    RefPtr<QvMDungeonShopItem> article;  ///< Likewise.
};
