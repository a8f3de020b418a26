/*
 * Reads a summon, builds the names by which its effect is found and lists the cells around the
 * summoner that it covers.
 */
#include "data/master/QvMSummon.h"

#include "data/RecordSupport.h"
#include "frame/QvFormat.h"

bool QvMSummon::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    name = records::readText(item, "n");
    areaType = QvInt::JtoI(item, "s");
    successRate = QvInt::JtoI(item, "a");
    hitRate = QvInt::JtoI(item, "h");
    power = QvInt::JtoI(item, "v");
    effect = records::readText(item, "e");
    soundGroup = QvInt::JtoI(item, "d");
    attackOptions = QvOOption::makeVector(QvMOption::OptionType::Attack, item, "oa");
    summonerOptions = QvOOption::makeVector(QvMOption::OptionType::Item, item, "oi");
    return true;
}

std::string QvMSummon::getEffectPath() const { return Qv::format("%s/%s.ssbp", "008", records::confined(effect)); }

// An effect called "fire" gives "fire_0/0".
std::string QvMSummon::getEffectName() const { return Qv::format("%s_0/0", effect); }

std::vector<Vec2> QvMSummon::getAreaCells(Vec2 cell) const {
    // The whole-room type ends up here too, since this method knows a cell but no room.
    if (areaType < 1 || areaType > kMostRings) return {cell, cell + Vec2(1, 0), cell + Vec2(0, 1), cell + Vec2(1, 1)};

    std::vector<Vec2> cells;
    for (int ring = 1; ring <= areaType; ++ring) {
        // Each ring holds the cells whose steps sideways and up or down from the block add up to
        // its number. Ring 1 has 8 cells, the block's direct neighbours without the diagonal
        // corners; ring 2 has 12, so area type 2 gives 20. The block itself is not included.
        for (int rows = 0; rows <= ring; ++rows) {
            const int columns = ring - rows;
            for (const int x : {-columns, columns + 1}) {
                for (const int y : {-rows, rows + 1}) cells.push_back(cell + Vec2(x, y));
            }
        }
    }
    return cells;
}
