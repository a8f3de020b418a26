#pragma once

#include "data/Record.h"

/// How often a quest has been cleared.
class QvOQuestClear : public Ref {
public:
    bool init(const Json* item);

    QvInt id;     ///< "i": the quest's
    QvInt count;  ///< "c"
};
