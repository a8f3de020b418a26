#pragma once

#include "data/owned/QvOOption.h"

class QvDGAttack;
class QvDGChar;

class QvMSummon : public Ref {
public:
    /// Area types 1 to `kMostRings` are that many rings around the summoner.
    static constexpr int kMostRings = 4;
    static constexpr int kWholeRoom = 9;

    bool init(const Json* item);

    /// A name that would leave the effect folder gives the path of no file.
    std::string getEffectPath() const;
    std::string getEffectName() const;

    /// The rings around the 2 x 2 block whose lowest cell is given; for other area types, the block itself.
    std::vector<Vec2> getAreaCells(Vec2 cell) const;

    // These two need the dungeon's characters, and are defined beside them.

    /// The cells of the character's room for `kWholeRoom`, else `getAreaCells`. Empty for a null character.
    std::vector<Vec2> getHitPos(QvDGChar* summoner) const;
    QvDGAttack* createAttack(QvDGChar* summoner) const;

    QvInt id;                                ///< "i"
    std::string name;                        ///< "n"
    QvInt areaType;                          ///< "s"
    QvInt successRate;                       ///< "a": in percent
    QvInt hitRate;                           ///< "h"
    QvInt power;                             ///< "v": 0 makes no attack
    std::string effect;                      ///< "e"
    QvInt soundGroup;                        ///< "d": of the sounds in the effect
    std::vector<QvOOption> attackOptions;    ///< "oa"
    std::vector<QvOOption> summonerOptions;  ///< "oi"
};
