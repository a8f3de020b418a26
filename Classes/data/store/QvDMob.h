#pragma once

#include "data/owned/QvOMob.h"
#include "frame/TSingleton.h"

/// The player's own character.
class QvDMob : public TSingleton<QvDMob> {
public:
    /// Null before it is set.
    static QvOMob* getData() { return getInstance()->mob; }
    /// Updates the record in place. Null, and no change, for an empty item.
    QvOMob* setData(const Json* item);

private:
    RefPtr<QvOMob> mob;
};
