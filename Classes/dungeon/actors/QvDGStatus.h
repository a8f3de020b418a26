#pragma once

#include "data/master/QvMMob.h"
#include "data/owned/QvOOption.h"

class QvDGAttack;
class QvDGDamage;
class QvMSummon;

/// The one state that acts when a character's action begins. It wears off by itself.
enum class StateMoveBeginType { None = 0, Paralysis = 1, Pinned = 2, Bound = 3, Confusion = 4 };

/// The effects that last until they are cured.
enum class StateMoveEndType {
    None = 0,
    HungerTick = 1,
    SpiritTick = 2,
    Poison = 3,
    Seal = 4,
    Starving = 5,
    AttackStep = 6,
    DefenceStep = 7,
    AttackDown = 8,   ///< Only ever asked for: it lowers `AttackStep`.
    DefenceDown = 9,  ///< Likewise for `DefenceStep`.
    Regeneration = 10,
};

struct StateMoveEnd {
    StateMoveEndType type = StateMoveEndType::None;
    QvInt turn;   ///< Turns until the effect acts next.
    QvInt value;  ///< Of a step: -2 to 2, never 0.
};

/// A character's numbers and the rules that change them. Draws nothing.
class QvDGStatus {
public:
    virtual bool init(QvMMob* form);
    virtual ~QvDGStatus() = default;

    // Parameters.

    /// Never lowers the level.
    void setParamExp(int experience);
    /// Works out options, attack cells and parameters from the form and the level.
    virtual void resetParam();
    /// Adds to `options` what does not come from the form.
    virtual void pushOption() {}
    void resetAttackHit();
    int getOption(OptionKey::ATK key) const { return QvOOption::getValue(options, key); }

    /// The share of each parameter that options give.
    int getOptionHP() const;
    int getOptionHG() const;
    int getOptionAtk() const;
    int getOptionDef() const;
    /// With the step applied.
    int getAtk() const;
    int getDef() const;
    int getHit() const;
    int getFree() const;
    int getCritical() const;
    int getSummonRate(const QvMSummon* summon) const;
    virtual int getSummonAttack(const QvMSummon* summon) const;

    /// These give the amount with its bonus, even where the maximum cuts it.
    virtual int addHP(int amount);
    virtual int addHG(int amount);
    virtual int addSP(int amount);

    // Effects.

    /// False when the effect was there already and does not stack.
    bool addStateMoveEnd(StateMoveEndType type);
    bool checkStateMoveEnd(StateMoveEndType type) const;
    int getStateMoveEndValue(StateMoveEndType type) const;
    void setStateMoveEndValue(StateMoveEndType type, int value);
    /// One turn passes for the effect. True when it is due to act.
    bool countdownStateMoveEnd(StateMoveEndType type);
    void removeStateMoveEnd(StateMoveEndType type);
    void addStateMoveBegin(StateMoveBeginType type);
    /// Cures all that is bad.
    void removeAllState();
    void healAll();

    /// Rolls the option's chance against the character's resistance.
    bool checkExecOption(const QvOOption& option, OptionKey::ATK resistance) const;
    /// Whether the attack option took effect.
    virtual bool setDamageOption(const QvOOption& option);
    void setDamageOption(const std::vector<QvOOption>& attackOptions);
    void applyOptionITEM(const QvOOption& option);
    virtual void applyEquip(const QvOOption& /*option*/) {}

    // Damage taken.

    int getDamageElement(const QvDGAttack* attack, int power) const;
    /// Rolls what the attack does to this character, without applying it.
    QvDGDamage* createDamage(QvDGAttack* attack, int hitCount) const;

    RefPtr<QvMMob> mob;
    StateMoveBeginType stateMoveBegin = StateMoveBeginType::None;
    QvInt stateMoveBeginTurn;
    std::vector<StateMoveEnd> stateMoveEnd;  ///< In the order of arrival.
    std::vector<Vec2> attackHit;             ///< x counts forward from the body's front edge, y across it.
    std::vector<QvOOption> options;
    QvInt level;
    QvInt maxHp;
    QvInt hp;
    QvInt maxHg;
    QvInt hg;  ///< The hunger gauge; full is fed.
    QvInt sp;  ///< Spirit, which pays for evolution.
    QvInt atk;
    QvInt def;

protected:
    void loseHP(int amount);
    void countdownStateMoveBegin();

private:
    int _getStateTurn(StateMoveEndType type) const;
    static void _addAttackHit(std::vector<Vec2>& cells, Vec2 cell);
    StateMoveEnd* findState(StateMoveEndType type);
    void changeStep(StateMoveEndType step, int change);
    void cureStateMoveBegin(StateMoveBeginType type);
};
