#pragma once

#include "data/owned/QvOOption.h"

class QvDGChar;
class QvDGRoom;

/// One attack, from the attacker to everybody whom it covers.
class QvDGAttack : public Ref {
public:
    /// With its `attacker` and `fromEnemy` set.
    static QvDGAttack* create(QvDGChar* attacker);
    /// What an attack on a whole room covers. Empty for null.
    static std::vector<Vec2> getRoomCells(const QvDGRoom* room);

    QvDGChar* attacker = nullptr;
    QvInt power;  ///< Before the element rules.
    std::vector<Vec2> cells;
    std::vector<QvOOption> options;  ///< Elements, and the effects that it may inflict.
    QvInt hitRate;                   ///< In percent; 0 when it follows from accuracy and evasion.
    bool fromEnemy = false;
};

/// What one attack does to one target.
class QvDGDamage : public Ref {
public:
    enum class Result { None = 0, Hit = 1, Critical = 2, Miss = 9 };

    QvDGChar* target = nullptr;
    RefPtr<QvDGAttack> attack;
    QvInt hitCount;  ///< How many of the target's four cells the attack covers.
    Result result = Result::None;
    QvInt amount;
};
