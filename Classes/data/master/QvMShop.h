#pragma once

#include "data/master/QvMMultiItem.h"
#include "data/master/QvMParam.h"

/// An article of the koban shop.
class QvMShop : public Ref {
public:
    bool init(const Json* item);

    /// Whether the player may still buy it.
    bool checkLimit() const { return limit.allowsMore(); }

    QvInt id;              ///< "i"
    QvMMultiItem article;  ///< "t", "k", "v"
    QvInt price;           ///< "p"
    QvMParam limit;        ///< "l"
    std::string endText;   ///< "et"
};
