#pragma once

#include "dungeon/actors/QvDGObject.h"

class QvOOption;

/// Hidden until it is found or sprung. It fires once, with an effect drawn at that moment.
class QvDGTrap : public QvDGObject {
public:
    static QvDGTrap* create() { return make<QvDGTrap>(); }
    using QvDGObject::init;
    bool init() override;

    /// Empty for a dud.
    static QvOOption drawEffect();

    void objectEventOverlap(QvDGNode* who, std::function<void()> done) override;
    void objectEventAttackHit(QvDGChar* attacker) override;
    /// Shows a trap that is still hidden.
    void actionVisible();

    bool shown = false;

private:
    std::function<void()> onFinish;
};
