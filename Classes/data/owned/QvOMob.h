#pragma once

#include "data/master/QvMMob.h"

/// The player's own character.
class QvOMob : public Ref {
public:
    /// As `hp` or `hunger`: the gauge is full.
    static constexpr int kFull = -1;
    /// The level limit of a character that has not yet been allowed higher.
    static constexpr int kFirstLevelLimit = 60;

    /// False, and no change, when "i" names no mob.
    bool init(const Json* item);

    /// At most `levelLimit`.
    int getLevel() const;
    int getMaxHp() const;
    /// Of the way to the next level.
    float getExpPercent() const;
    bool checkEvolution() const;
    /// Lowers `hp` to the maximum.
    void capHp();
    /// Sets hunger and spirit as a run starts with them.
    void resetDungeon();

    QvInt baseMobId;                      ///< "b": the form that a failed run falls back to
    RefPtr<QvMMob> master;                ///< "i": the present form
    std::string name;                     ///< "n"
    QvInt experience;                     ///< "e"
    QvInt hp;                             ///< "h"
    QvInt hunger;                         ///< "g"
    QvInt spirit;                         ///< "s"
    QvInt levelLimit = kFirstLevelLimit;  ///< "ml"
};
