#pragma once

#include "data/master/QvMDungeonEnemy.h"
#include "dungeon/actors/QvDGChar.h"

/// An enemy. It appears when it is first lit, and acts once it has a chase target.
class QvDGCharEnemy : public QvDGChar {
public:
    /// The `kind` of an extra attack.
    enum class ExtraAttack { Summon = 1, RoomWide = 2 };
    /// The `type` of a death action.
    enum class DeathAction { Signal = 1, Boss = 2, BecomeMob = 3, BecomeEnemy = 4 };
    /// The `kind` of a `DeathAction::Boss`.
    enum class BossStyle { Burst = 1, Throes = 2 };
    /// The `type` of the switch actions that the enemy sets off itself. Signals may name any other number.
    enum class Trigger { Appeared = 1, Evolved = 2, Died = 9 };
    /// The `kind` of a switch action.
    enum class SwitchAction { Leave = 1, Nothing = 2, Speak = 3, PlayMusic = 4, StartlePlayer = 5 };

    /// Null without a mob.
    static QvDGCharEnemy* create(QvMDungeonEnemy* record) { return makeInit<QvDGCharEnemy>(record); }
    using QvDGChar::init;
    virtual bool init(QvMDungeonEnemy* record);
    void onEnter() override;
    void onExit() override;

    void pushOption() override;
    int getSummonAttack(const QvMSummon* summon) const override;

    using QvDGChar::lightUp;
    void lightUp(int range, int distance) override;
    void setTarget(QvDGChar* target);
    void setAngle(Vec2 facing) override;
    /// Looks two steps ahead.
    bool moveAngleWithTarget(const QvDGChar* target) override;
    /// Whether the extra attack could be used now.
    bool checkExtraAttack(const DungeonProd& attack);

    void actionStart() override;
    /// Decides the turn: to attack later (`ActionState::Attacking`), to step, or to do nothing.
    void actionMove() override;
    void actionAttackStart() override;
    /// False when there is none to make.
    bool actionExtraAttack();
    void actionDamage(QvDGDamage* damage) override;
    void actionDie(QvDGChar* killer) override;
    void actionEscape() override;
    void actionSwitch(int trigger) override;

    void charMoveEnd() override;
    void charAttackEnd() override;
    void charTurnEnd() override;
    void charDamageEnd(QvDGChar* attacker) override;
    void charDieEnd(QvDGChar* killer) override;
    void charEscapeEnd() override;
    void charEvolutionEnd() override;

    RefPtr<QvMDungeonEnemy> enemyRecord;
    QvDGChar* chaseTarget = nullptr;
    DungeonProd extraAttack;  ///< Chosen for this turn; empty for none.
    QvInt escapeTurns;

protected:
    bool _checkEnableDamage(const QvDGAttack* attack) const override;
    bool _isSkipSummonEffect() const override;

private:
    using Mode = QvMDungeonEnemy::Mode;

    Mode mode() const { return enemyRecord->mode; }
    void countdownEscape();
    /// Whether the enemy has chosen a step.
    bool decideTurn();
    void chooseExtraAttack();
    void attackRoom(int powerBonus);
    void runSwitchAction(const DungeonAction& action);
    void logMessage(const std::string& format, Color3 color) const;

    const DungeonAction* findDeathAction() const;
    /// False when the action names nothing to change into.
    bool changeFormInsteadOfDying(const DungeonAction& action);
    /// Starts the sequence, and gives the time from its last delayed step to the end of the death.
    float _actionDieBoss(const DungeonAction& action);
    void playBossBurst();
    void playBossThroes();
    void rewardKiller(QvDGChar* killer);
    void dropItem();
    void _actionDieAction();

    bool seen = false;
    /// It has no body for most of that time, so the turn waits for it: somebody could walk into its place.
    bool changingForm = false;
};
