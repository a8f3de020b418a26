#pragma once

#include "data/Record.h"

/// One material of a trade.
struct QvMTradeItem {
    bool init(const Json* item);

    QvInt tradeId;  ///< "x"
    QvInt itemId;   ///< "i"
    QvInt count;    ///< "v"
};

/// A barter of the exchange shop, which makes an item, or a recipe of the smithy, which makes equipment.
class QvMTrade : public Ref {
public:
    enum class TradeType { Barter = 1, Recipe = 2 };

    bool init(const Json* item);

    QvInt id;                             ///< "x"
    QvEnum<TradeType> type;               ///< "t"
    QvInt group;                          ///< "g": the chapter from which it is offered
    QvInt productId;                      ///< "i"
    QvInt money;                          ///< "m"
    std::vector<QvMTradeItem> materials;  ///< Filled by `QvDMaster::setTradeItem`.
};
