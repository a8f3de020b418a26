#pragma once

#include "dungeon/actors/QvDGChar.h"

class QvMDungeonFriend;
class QvMDungeonShop;
class QvORescue;

enum class OtherKind { None = 0, ShopKeeper = 1, MetPlayer = 2, RescueTarget = 3 };

/// A character who is no enemy and cannot be hurt. The player talks to it by attacking towards it.
class QvDGCharOther : public QvDGChar {
public:
    /// These give null when the character's mob is unknown.
    static QvDGCharOther* createShop(QvMDungeonShop* shop);
    static QvDGCharOther* createFriend(QvMDungeonFriend* player);
    static QvDGCharOther* createRescue(QvORescue* request);
    using QvDGChar::init;
    bool init(QvMMob* form) override;
    void onEnter() override;
    void onExit() override;

    using QvDGChar::lightUp;
    void lightUp(int range, int distance) override;
    void actionMove() override;
    /// Never uses the player's turn.
    virtual void actionTalk();

    void charMoveEnd() override;
    void charRebornEnd() override;
    void charEscapeEnd() override;

    OtherKind otherKind = OtherKind::None;
    RefPtr<QvMDungeonShop> shopRecord;
    RefPtr<QvMDungeonFriend> friendRecord;
    RefPtr<QvORescue> rescueRecord;

protected:
    bool _checkEnableDamage(const QvDGAttack*) const override { return false; }

private:
    static QvDGCharOther* create(OtherKind kind, QvMMob* form, const std::string& name);

    void addNameLabel();
    void lieExhausted();
    void appear();
    void openShop();
    void openGreeting();
    void askToRescue();
    void leave();

    Label* nameLabel = nullptr;
};
