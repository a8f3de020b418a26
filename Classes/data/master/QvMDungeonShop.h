#pragma once

#include "data/master/QvMItem.h"
#include "data/master/QvMMob.h"

/// A shop keeper of the dungeon.
class QvMDungeonShop : public Ref {
public:
    bool init(const Json* item);

    QvInt id;                     ///< "i"
    RefPtr<QvMMob> keeper;        ///< "mi": null for an unknown id
    std::string name;             ///< "n"
    RefPtr<QvMItem> article;      ///< Set by `QvMDungeonShopLevel::getShop`.
    QvInt price;                  ///< Likewise.
    std::string greeting;         ///< "f": a backslash and an n stand for a line break
    std::string purchaseMessage;  ///< "os.my"
    std::string refusalMessage;   ///< "os.mn"
};
