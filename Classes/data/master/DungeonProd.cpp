/*
 * Reads weighted entries and picks at most one of them, by a single roll against a running sum in
 * list order.
 */
#include "data/master/DungeonProd.h"

DungeonProd DungeonProd::create(const Json* item) {
    DungeonProd entry;
    entry.init(item);
    return entry;
}

DungeonProd DungeonProd::getRandom(const std::vector<DungeonProd>& entries, int bonus) {
    const int roll = rng::between(0, 100);
    std::int64_t sum = 0;
    for (const DungeonProd& entry : entries) {
        // With a bonus of 5, probabilities 10 and 20 give sums of 15 and 40: rolls 0 to 14 take
        // the first entry, 15 to 39 the second, and the rest miss.
        sum += std::int64_t{bonus} + entry.probability;
        if (roll < sum) return entry;
    }
    return {};
}

bool DungeonProd::init(const Json* item) {
    if (!item) return false;
    type = QvInt::JtoI(item, "t");
    probability = QvInt::JtoI(item, "p");
    kind = QvInt::JtoI(item, "k");
    value = QvInt::JtoI(item, "v");
    return true;
}

bool DungeonProd::empty() const { return type == 0 && probability == 0 && kind == 0 && value == 0; }
