#pragma once

#include "dungeon/actors/QvDGChar.h"

class QvMItem;
class QvOEquip;
class QvOItem;
class QvOMob;
enum class PlayState;

/// The player's character. Its parameters and equipment also work without a floor, as long as nothing is logged.
class QvDGCharMe : public QvDGChar {
public:
    /// Null without a record or a form.
    static QvDGCharMe* create(QvOMob* record) { return makeInit<QvDGCharMe>(record); }
    using QvDGChar::init;
    virtual bool init(QvOMob* record);
    void onEnter() override;
    void update(float seconds) override;

    // Equipment.

    void loadSetEquip();
    void saveSetEquip() const;
    /// Does nothing when every slot is taken. It is for the caller to check that the piece is not worn already.
    void setEquip(QvOEquip* piece, bool log);
    void erasetEquip(QvOEquip* piece, bool log);
    bool checkEquip(const QvOEquip* piece) const;
    int getEquipAtk() const;
    int getEquipDef() const;
    void addEquipOnLog() const;

    // Parameters.

    void resetParam() override;
    void pushOption() override;
    void applyEquip(const QvOOption& option) override;
    using QvDGChar::setDamageOption;
    bool setDamageOption(const QvOOption& option) override;
    int addHP(int amount) override;
    int addHG(int amount) override;
    /// These give the amount with its bonus. No experience is gained at the level limit.
    int addExp(int amount);
    int addMoney(int amount);
    /// The form that the level allows next; null when there is none.
    QvMMob* getEvolution() const;
    /// Writes form, gauges and worn pieces back, for the next floor or the result.
    void updateMobData() const;
    /// Ends the run well: stops play, writes back and brings up the closing overlay.
    void endRun(PlayState outcome);

    // The floor.

    void setMapPosition(Vec2 cell) override;
    /// In front of a wall, turns towards an opening up to two cells aside.
    bool checkMove(Vec2 facing) override;
    /// Sets off the object that the character stands on; `next` follows it.
    void checkOverlapObject(std::function<void()> next);
    void lightUpMe();
    void lightUpChangeRoom();

    // Actions.

    void actionStart() override;
    void actionMove() override;
    void actionAttackStart() override;
    using QvDGChar::actionEvolution;
    /// False when there is no next form or not enough spirit.
    bool actionEvolution();

    // Items. The actions start only while the character is ready.

    void actionUseItem(QvOItem* item);
    void applyITEM(const QvMItem* item);
    /// Costs no turn.
    void actionTrashItem(QvOItem* item);
    void actionItemMix(QvOItem* base, QvOItem* material);

    void charMoveEnd() override;
    void charChangeRoomEnd(QvDGRoom* roomLeft) override;
    void charTurnEnd() override;
    void charDamageEnd(QvDGChar* attacker) override;
    void charDieEnd(QvDGChar* killer) override;
    void charRebornEnd() override;
    void charEscapeEnd() override;
    void charSummonEnd() override;
    void charEvolutionEnd() override;
    void charDegenerateEnd() override;

    std::string _getFrameName() const override;

    RefPtr<QvOMob> mobRecord;
    std::vector<RefPtr<QvOEquip>> equips;  ///< In the order in which they were put on.
    Vec2 padAngle = ANGLE_NONE;            ///< The facing that the pad holds.
    bool helperTalked = false;             ///< In this turn.

protected:
    bool _isSkipSummonEffect() const override;

private:
    /// Negative after a change to a form with fewer slots.
    int countFreeSlots() const;
    void logEquip(const char* format, const QvOEquip& piece, Color3 color) const;
    static void refreshHud();
    /// Lets the movers act without the player.
    void passTurn();
    void rustEquips();
    void followPad();
    void tickHunger();
    void tickSpirit();
    /// Out of hit points: falls back to the earlier form, or dies.
    void collapse();

    void useItem(QvOItem* item);
    /// Whether the summon succeeds.
    bool startSummonItem(const QvMItem& item);
    void startPlainItem(const QvMItem& item);
    /// Applies the item's own value. Gives what the log says after the item's name; empty for no line.
    std::string applyItemValue(const QvMItem& item);
    void useUp(QvOItem* item);

    bool degenerating = false;
};
