#pragma once

#include "data/Record.h"

/// A weighted entry: a drop, a gift or an enemy's extra attack.
struct DungeonProd {
    /// Empty for a null item.
    static DungeonProd create(const Json* item);
    /// Rolls 0 to 100 against the running sum of the probabilities, each raised by the bonus. Empty on a miss.
    static DungeonProd getRandom(const std::vector<DungeonProd>& entries, int bonus);
    bool init(const Json* item);
    bool empty() const;
    void clear() { *this = DungeonProd(); }

    QvInt type;         ///< "t": of an extra attack, the highest HP percentage at which it is used
    QvInt probability;  ///< "p"
    QvInt kind;         ///< "k": of a drop, the item id
    QvInt value;        ///< "v": of a money drop, the amount
};
