#pragma once

#include "data/master/DungeonProd.h"
#include "data/master/QvMItem.h"

/// An item that a floor can hold.
class QvMDungeonItem : public Ref {
public:
    /// Null for an empty drop or an unknown item.
    static QvMDungeonItem* create(const DungeonProd& drop);
    bool init(const Json* entry);

    /// Between the two bounds, both included.
    int getRandomMoney() const;

    QvInt group;                               ///< "gi"
    QvInt number;                              ///< "n": within the group
    RefPtr<QvMItem> item;                      ///< "i": null for an unknown id
    QvInt weight;                              ///< "p"
    QvInt value;                               ///< The amount of dropped money; 0 when it is to be drawn.
    QvInt moneyMax;                            ///< "o.mm"
    QvInt moneyMin;                            ///< "o.m"
    Vec2 fixedPosition;                        ///< "o.p": (0, 0) for none
    std::vector<DungeonAction> pickUpActions;  ///< "o.ga"
};
