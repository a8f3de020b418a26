#pragma once

#include "data/Record.h"

/// A recipe for mixing two items.
class QvMItemMix : public Ref {
public:
    bool init(const Json* item);

    QvInt keyItemId;       ///< "ki"
    QvInt materialItemId;  ///< "mi"
    QvInt resultItemId;    ///< "i"
};
