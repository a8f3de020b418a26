/*
 * Puts shopkeepers, met players and rescue targets on a floor and plays out their meeting with the
 * player. They start out hidden, are woken by light or by being spoken to, and wander when it is
 * their turn to move. Talk begins when the player's attack reaches one of them. A shop or greeting
 * makes its owner leave once it is closed, while an accepted rescue ends the whole run. Whichever
 * way a talk goes, the player must get the turn back or the run must end.
 */
#include "dungeon/actors/QvDGCharOther.h"

#include "data/master/QvMDungeonFriend.h"
#include "data/master/QvMDungeonShop.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDMaster.h"
#include "dungeon/actors/DungeonShop.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMapInfo.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonGreet.h"
#include "frame/QvKit.h"

namespace {

constexpr int kNameZ = 11;

Color3 nameColor(OtherKind kind) {
    switch (kind) {
        case OtherKind::ShopKeeper: return {110, 210, 240};
        case OtherKind::MetPlayer: return {240, 180, 90};
        default: return {230, 120, 120};
    }
}

// Makes the player ready without passing the turn, so talking costs none.
void giveTurnBack() { DungeonScene::getMe()->actionState = ActionState::Ready; }

}  // namespace

QvDGCharOther* QvDGCharOther::create(OtherKind kind, QvMMob* form, const std::string& name) {
    auto* character = makeInit<QvDGCharOther>(form);
    if (!character) return nullptr;
    // Kind and name are filled in after init but before the node enters the floor, where onEnter
    // needs both for the label.
    character->otherKind = kind;
    character->name = name;
    return character;
}

QvDGCharOther* QvDGCharOther::createShop(QvMDungeonShop* shop) {
    QvDGCharOther* keeper = shop ? create(OtherKind::ShopKeeper, shop->keeper, shop->name) : nullptr;
    if (keeper) keeper->shopRecord = shop;
    return keeper;
}

QvDGCharOther* QvDGCharOther::createFriend(QvMDungeonFriend* player) {
    QvDGCharOther* met =
        player ? create(OtherKind::MetPlayer, QvDMaster::findMob(player->mobId), player->name) : nullptr;
    if (met) met->friendRecord = player;
    return met;
}

QvDGCharOther* QvDGCharOther::createRescue(QvORescue* request) {
    QvDGCharOther* target = request ? create(OtherKind::RescueTarget, request->mob, request->name) : nullptr;
    if (target) target->rescueRecord = request;
    return target;
}

bool QvDGCharOther::init(QvMMob* form) {
    if (!QvDGChar::init(form)) return false;
    nodeType = NodeType::Other;
    hp = 1;
    return true;
}

void QvDGCharOther::onEnter() {
    QvDGChar::onEnter();
    hideUntilLit();
    addNameLabel();
    // Must come last: it shows the label that addNameLabel has just created and changes the look
    // that hideUntilLit set.
    if (otherKind == OtherKind::RescueTarget) lieExhausted();
}

void QvDGCharOther::onExit() {
    nameLabel = nullptr;
    QvDGChar::onExit();
}

void QvDGCharOther::addNameLabel() {
    nameLabel =
        Qv::addLabel(this, name, 19, {.color = nameColor(otherKind), .outline = {30, 30, 30, 200}, .outlineWidth = 2},
                     At::center(0, -15), kNameZ);
    nameLabel->setScale(0.5f);
    nameLabel->setOpacity(0);
}

void QvDGCharOther::lieExhausted() {
    // Busy keeps appear from waking the target, as that acts only on dormant characters. lightUp
    // makes it ready once the player is in the same room.
    actionState = ActionState::Busy;
    animating = false;
    stopSpriteActions();
    showAsSpirit(0);
    nameLabel->setOpacity(255);
    removeShadow();
}

// Being found.

void QvDGCharOther::lightUp(int range, int distance) {
    if (actionState == ActionState::Dead) return;
    QvDGChar::lightUp(range, distance);
    appear();
    if (actionState == ActionState::Busy && room == DungeonScene::getMe()->room) {
        actionState = ActionState::Ready;
        DungeonScene::getMapInfo()->addIconOther(this);
    }
}

void QvDGCharOther::appear() {
    if (actionState != ActionState::Dormant || !sprite) return;
    actionState = ActionState::Ready;
    sprite->runAction(act::fadeIn(0.1f));
    nameLabel->runAction(act::fadeIn(0.1f));
    DungeonScene::getMapInfo()->addIconOther(this);
}

// Wandering.

void QvDGCharOther::actionMove() {
    if (moveAngleRandom()) {
        QvDGChar::actionMove();
    } else {
        // A character with nowhere to go must still report the end of its move, as charMoveEnd
        // will not do it.
        DungeonScene::getCharManager()->actionMoveEnd(this);
    }
}

void QvDGCharOther::charMoveEnd() {
    QvDGChar::charMoveEnd();
    DungeonScene::getMapInfo()->moveNode(this);
    DungeonScene::getCharManager()->actionMoveEnd(this);
}

// Talking.

void QvDGCharOther::actionTalk() {
    // Wakes a character that is still dormant, so that it passes the check below and can be spoken
    // to.
    appear();
    const bool standing = actionState == ActionState::Ready || actionState == ActionState::Moved;
    // One in the middle of something else cannot talk, and the player may act again. A rescue
    // target is exempt because it lies there in the Busy state.
    if (!standing && otherKind != OtherKind::RescueTarget) {
        giveTurnBack();
        return;
    }

    changeAngleWithTarget(DungeonScene::getMe());
    if (otherKind == OtherKind::RescueTarget) {
        askToRescue();
        return;
    }
    if (otherKind == OtherKind::ShopKeeper) openShop();
    if (otherKind == OtherKind::MetPlayer) openGreeting();
    giveTurnBack();
}

void QvDGCharOther::openShop() {
    DungeonShop* shop = DungeonShop::create();
    shop->onClose = [this] { leave(); };
    DungeonScene::getInstance()->addChild(shop, FloorZ::Dialog);
}

void QvDGCharOther::openGreeting() {
    DungeonGreet* greeting = DungeonGreet::create(friendRecord);
    // Runs when the greeting closes: the character starts to leave and its gift stays behind.
    greeting->onClose = [this] {
        leave();
        leaveItem(friendRecord->gift);
    };
    DungeonScene::getInstance()->addChild(greeting, FloorZ::Dialog);
}

void QvDGCharOther::leave() {
    // The label is null once the node has left the floor, as onExit clears it.
    if (nameLabel) nameLabel->runAction(act::fadeOut(0.1f));
    actionEscape();
}

void QvDGCharOther::charEscapeEnd() { DungeonScene::getCharManager()->dieOther(this); }

// The rescue.

void QvDGCharOther::askToRescue() {
    QvAlertLayer* alert = QvAlertLayer::create("發現了要救援的妖精！", Qv::format("要救出\n%s 嗎？", name));
    // Accepting does not give the turn back: actionReborn leads to charRebornEnd, which ends the
    // run as a success. Declining makes the player ready again, and the target can be asked about
    // later.
    alert->onOk = [this] {
        actionState = ActionState::Busy;
        setDelayAction(0.8f, [this] { actionReborn(); });
    };
    alert->onCancel = giveTurnBack;
    DungeonScene::getInstance()->addChild(alert, FloorZ::Alert);
}

void QvDGCharOther::charRebornEnd() { DungeonScene::getMe()->endRun(PlayState::Success); }
