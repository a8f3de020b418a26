#pragma once

#include "data/master/DungeonAction.h"
#include "data/master/DungeonProd.h"
#include "data/master/QvMMob.h"

/// An enemy that a floor can hold. Each message has one %s for the enemy's name, and comes from the server.
class QvMDungeonEnemy : public Ref {
public:
    /// Any other number chases.
    enum class Mode {
        Invulnerable = 0,  ///< Never acts, and cannot be hurt.
        Chase = 1,
        Erratic = 2,  ///< Turns at random, then chases.
        Flee = 3,
        Stationary = 4,
        Inert = 5,     ///< Never acts.
        Hesitant = 6,  ///< Chases, but stays where several steps are equally good.
        Fixed = 9,     ///< Stationary, and never turns.
    };

    bool init(const Json* item);

    QvInt group;                               ///< "gi"
    QvInt number;                              ///< "n": within the group
    RefPtr<QvMMob> mob;                        ///< "i": null for an unknown id
    QvInt experience;                          ///< "e"
    QvInt weight;                              ///< "p"
    QvEnum<Mode> mode = Mode::Chase;           ///< "m"
    std::vector<DungeonProd> extraAttacks;     ///< "a"
    std::vector<DungeonProd> drops;            ///< "d"
    std::vector<QvOOption> options;            ///< "o.o"
    Vec2 fixedPosition;                        ///< "o.p": (0, 0) for none
    std::vector<DungeonAction> deathActions;   ///< "o.da"
    std::vector<DungeonAction> switchActions;  ///< "o.sw"
    QvInt escapeTurns;                         ///< "o.t": 0 for never
    std::string switchMessage;                 ///< "o.sm"
    std::string damageMessage;                 ///< "o.am"
    std::string deathMessage;                  ///< "o.dm"
};
