#pragma once

#include "data/Record.h"

/// How often a trade has been made.
class QvOTradeLog : public Ref {
public:
    bool init(const Json* item);

    QvInt id;     ///< "i": the trade's
    QvInt count;  ///< "c"
};
