#pragma once

#include "dungeon/actors/QvDGNode.h"
#include "dungeon/actors/QvDGStatus.h"

class QvMDungeonItem;

enum class ActionState {
    Dormant = -1,  ///< Not yet taking part.
    Ready = 0,
    Moving = 1,
    Moved = 2,
    Attacking = 3,
    Casting = 5,  ///< Summoning, or using an item.
    Escaped = 6,
    Busy = 8,  ///< With a reaction or an effect.
    Dead = 9,
    Attacked = 31,
};

/// A character on a floor. Each `action…` plays out over time and then calls its `char…End` hook, through which the
/// subclasses report to the turn machine.
class QvDGChar : public QvDGNode, public QvDGStatus {
public:
    // Facings: x says whether the picture is mirrored, y whether it looks up.
    static constexpr Vec2 LEFT_UP{1, 1};
    static constexpr Vec2 RIGHT_UP{0, 1};
    static constexpr Vec2 LEFT_DOWN{0, 0};
    static constexpr Vec2 RIGHT_DOWN{1, 0};
    static constexpr Vec2 ANGLE_NONE{-1, -1};

    enum class Emotion { Surprise = 0, Dismay = 1 };

    /// A step under consideration.
    struct MovablePosition {
        MovablePosition(Vec2 from, Vec2 angle, Vec2 angleToTake);

        Vec2 from;
        Vec2 angle;
        Vec2 to;
        Vec2 angleToTake;  ///< Of the first step, when this is a later one.
    };

    using QvDGNode::init;
    bool init(QvMMob* form) override;
    void onEnter() override;
    void update(float seconds) override;

    // The body. A mover already fills the block that it walks into; who cannot act has none.

    virtual bool checkEnableAction() const;
    using QvDGNode::getRegion;
    std::vector<Vec2> getRegion() const override;

    // Facing and steps.

    static std::vector<Vec2> getAllAngle() { return {LEFT_UP, RIGHT_UP, LEFT_DOWN, RIGHT_DOWN}; }
    /// The cell one step on.
    static Vec2 getAnglePosition(Vec2 cell, Vec2 facing);
    virtual void setAngle(Vec2 facing);
    virtual Vec2 getMovePosition(Vec2 facing) const;
    /// The facings in which a step from the cell is free.
    virtual std::vector<Vec2> getMoveAngle(Vec2 cell) const;
    virtual bool checkMovePosition(Vec2 cell) const;
    virtual bool checkMove(Vec2 facing);
    /// The map cells that an attack covers.
    virtual std::vector<Vec2> getAttackHit() const;
    virtual std::vector<Vec2> getAttackHit(Vec2 facing) const;
    virtual std::vector<Vec2> getAttackHit(Vec2 facing, const std::vector<Vec2>& offsets) const;
    /// Turns to where an attack covers most of the target, if that is at least two cells.
    virtual void changeAngleWithTarget(const QvDGChar* target);
    /// These turn the character, and say whether it can step that way.
    virtual bool moveAngleWithTarget(const QvDGChar* target);
    virtual bool moveAngleRandom();

    // States.

    /// Whether a state keeps the character from moving, which is then logged.
    virtual bool checkStateMoveBegin();
    /// Brings the icon above the head up to date.
    virtual void refreshStateMoveBegin();
    using QvDGStatus::setDamageOption;
    bool setDamageOption(const QvOOption& option) override;

    // Actions.

    virtual void actionStart();
    /// One step in the present facing, which the caller has found free.
    virtual void actionMove();
    virtual void actionAttackStart();
    virtual void actionAttack();
    virtual void actionAttackHit(QvDGAttack* attack);
    virtual void actionDamage(QvDGDamage* damage);
    virtual void actionDamageNoHit(QvDGChar* attacker);
    /// The killer may be null.
    virtual void actionDie(QvDGChar* killer);
    virtual void actionReborn();
    virtual void actionEscape();
    /// A null summon is one that fails.
    virtual void actionSummons(QvMSummon* summon);
    virtual void startSummons(QvMSummon* summon);
    virtual void actionEvolution(QvMMob* form);
    virtual void actionDegenerate(QvMMob* form);
    virtual void actionEmotion(Emotion emotion);

    // End hooks.

    virtual void charMoveBegin() {}
    virtual void charMoveEnd();
    virtual void charChangeRoomEnd(QvDGRoom* /*roomLeft*/) {}
    virtual void charAttackEnd();
    virtual void charTurnEnd();
    virtual void charDamageEnd(QvDGChar* /*attacker*/) {}
    virtual void charDieEnd(QvDGChar* /*killer*/) {}
    virtual void charRebornEnd() {}
    virtual void charEscapeEnd() {}
    virtual void charSummonEnd();
    virtual void charEvolutionEnd();
    virtual void charDegenerateEnd();

    std::string _getFrameName() const override;
    void _refreshSpriteTexture() override;

    ActionState actionState = ActionState::Dormant;
    Vec2 angle = LEFT_DOWN;
    int lightRange = 6;
    std::string name = "妖精";
    Vec2 nextPosition;

protected:
    enum class SummonEffectMode { ShowAll = 0, SkipEnemies = 1, SkipAll = 2 };

    /// Tags of the children above the head, which are also their z-orders.
    static constexpr int kTagStateIcon = 15;
    static constexpr int kTagBalloon = 16;

    /// The frames that a step takes.
    virtual float _getMoveSpeed() const;
    virtual std::vector<Vec2> _getAttackSize() const { return attackHit; }
    virtual bool _checkEnableDamage(const QvDGAttack* attack) const;
    /// The steps that end nearest to the target, or farthest from it.
    virtual std::vector<MovablePosition> _changeAngleWithTarget(const QvDGChar* target,
                                                                const std::vector<MovablePosition>& steps,
                                                                bool nearer) const;
    /// Turns a confused character at random. False when it then faces a step that is not free.
    virtual bool _checkStateConfusion();
    virtual bool _isSkipSummonEffect() const { return false; }
    /// The stored play setting.
    static SummonEffectMode summonEffectMode();

    /// The best of the free steps from the character's cell. An only step is the best wherever it leads.
    std::vector<MovablePosition> getBestSteps(const QvDGChar* target, bool nearer) const;
    /// Turns to one of the steps, drawn when there are several. False when there is none.
    bool takeAngleOf(const std::vector<MovablePosition>& steps);
    /// For the late end of an action, which must not bring back a character that has died or left meanwhile.
    void settleState(ActionState state);
    /// The name of the animation for the present facing, from a format such as "idle_%d".
    std::string facingFrameName(const char* format) const;

    void _popupDamage(const QvDGDamage* damage);
    void _popupDamage(int number, Color3 color);
    void _popupDamage(const std::string& text, Color3 color);
    /// Turns the character once through the four facings.
    Action* _createActionRotate(float seconds);
    /// Plays one of the shared effects on the character. It is removed after `onEnd`.
    Node* playEffect(const std::string& animation, Vec2 position, int z, std::function<void()> onEnd = {});
    /// How a character waits for the player's light.
    void hideUntilLit();
    /// Makes the sprite hover under a halo.
    void showAsSpirit(float fadeSeconds);
    /// What every way of dying starts with.
    void stopAsDead();
    /// Puts the camera on the character at once.
    void showCloseUp();
    /// Lays the item down on or beside the character's cell, if there is room. Does nothing for null.
    void leaveItem(QvMDungeonItem* record);

private:
    void updateStateLooks();
    void changeForm(QvMMob* form);
    void spin(const std::vector<float>& secondsOfTurns);
    void finishReborn();
    void finishEvolution();
    void aimSummon(QvMSummon* summon);
    void playSummonEffect(QvMSummon* summon);
    void applySummon(const QvMSummon* summon);
    void lightSummonTargets(const QvMSummon* summon);

    int moveFrame = 0;
    float moveSpeed = 12;
    bool shaken = false;
};
