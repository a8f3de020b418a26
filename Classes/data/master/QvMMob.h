#pragma once

#include "data/owned/QvOOption.h"

/// A kind of creature: a form of the player's character, an enemy or a shop keeper.
class QvMMob : public Ref {
public:
    static constexpr int kMaxLevel = 200;
    static constexpr int kMaxHp = 999;

    bool init(const Json* item);

    /// The experience total at which the level starts.
    static int getExp(int level, int growth);
    int getExp(int level) const { return getExp(level, growth); }
    int getExpWithNextLevel(int level) const;
    static int getLevel(int experience, int growth);
    int getLevel(int experience) const { return getLevel(experience, growth); }
    int getHp(int level) const;
    int getAtk(int level) const;
    int getDef(int level) const;

    bool checkEvolution(int level) const;
    /// The next form; null while the mob cannot evolve.
    QvMMob* getEvolution(int level) const;

    std::string getFileName() const;
    /// The base name of the animated sprite's files.
    static std::string getPathImage(const std::string& fileName);
    std::string getPathImage() const { return getPathImage(getFileName()); }

    QvInt id;                        ///< "i"
    std::string name;                ///< "n"
    QvInt model;                     ///< "m": names the picture files
    QvInt type;                      ///< "t"
    QvInt nodeValue;                 ///< "s": handed to the dungeon character's node
    QvInt growth;                    ///< "e": steepness of the experience curve
    QvInt baseHp;                    ///< "h"
    QvInt baseAttack;                ///< "a"
    QvInt baseDefence;               ///< "d"
    QvInt equipSlots;                ///< "q"
    std::vector<QvOOption> options;  ///< "o"
    QvInt evolutionId;               ///< "ei": 0 for none
    QvInt evolutionLevel;            ///< "ev"
    QvInt evolutionSpirit;           ///< "es": 0 when it cannot evolve
    QvInt hitSound;                  ///< "eo.ds": 0 for the usual one
};
