#pragma once

#include "data/master/QvMItem.h"

/// An article that a dungeon shop may offer. Item and price are read only when "t" is above 0.
class QvMDungeonShopItem : public Ref {
public:
    bool init(const Json* entry);

    QvInt group;           ///< "gi"
    QvInt weight;          ///< "r"
    RefPtr<QvMItem> item;  ///< "k": may be null
    QvInt price;           ///< "v"
};
