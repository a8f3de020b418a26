#pragma once

#include "data/master/QvMEquip.h"
#include "data/owned/QvOItemNode.h"

/// One piece of equipment.
class QvOEquip : public QvOItemNode {
public:
    /// The badges shown: the enhancement alone, or the wear too.
    enum class EffectType { Plain = 0, WithWear = 1 };

    static constexpr int kFullCondition = 100;

    QvOEquip() : QvOItemNode(NodeKind::Equip) {}
    bool init(const Json* item);
    /// Null without a master.
    QvOEquip* copy() const;

    /// The attack or defence that it gives: the master's value, scaled by the condition, plus the enhancement.
    int getValue() const;
    /// Stops at `kFullCondition`; there is no lower bound.
    void addCondition(int amount);
    /// Halves the condition.
    void failurePenalty();

    Sprite* createSprite(EffectType effect) const;
    QvMenuChild* createMenu(EffectType effect) const;
    void _effectSprite(Sprite* sprite, EffectType effect) const;

    RefPtr<QvMEquip> master;           ///< "i"
    QvInt serial;                      ///< "x": unique among the player's pieces
    QvInt value;                       ///< "v": the enhancement
    QvInt condition = kFullCondition;  ///< "c": in percent
    std::vector<QvOOption> options;    ///< "o"
};
