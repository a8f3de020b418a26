#pragma once

#include "data/Record.h"

/// A scripted step of an enemy or an item, which the dungeon interprets.
struct DungeonAction {
    /// Empty for a null item.
    static DungeonAction create(const Json* item);
    bool init(const Json* item);
    bool empty() const;

    QvInt type;   ///< "t": for a switch action, the event that it answers
    QvInt kind;   ///< "k": what it does
    QvInt value;  ///< "v": its parameter
};
