#pragma once

#include "data/master/QvMDungeonItem.h"
#include "data/owned/QvOProfile.h"

/// Another player, met on a floor.
class QvMDungeonFriend : public QvOProfile {
public:
    bool init(const Json* item) override;

    RefPtr<QvMDungeonItem> gift;  ///< "d": null for none
};
