#pragma once

#include "data/owned/QvOOption.h"

/// An option that a helper has from some level on.
class QvMHelperOption : public QvOOption {
public:
    bool init(const Json* item);

    QvInt level;  ///< "e"
};
