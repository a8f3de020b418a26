#pragma once

#include "data/Record.h"

/// A trade that is open for a limited time.
class QvMTradeEvent : public Ref {
public:
    bool init(const Json* item);

    QvInt id;             ///< "x": the trade's id
    std::string endText;  ///< "et"
};
