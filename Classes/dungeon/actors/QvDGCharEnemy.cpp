// How an enemy lives. How it ends is in QvDGCharEnemyDeath.cpp.

#include "dungeon/actors/QvDGCharEnemy.h"

#include "data/master/QvMDungeon.h"
#include "data/master/QvMSummon.h"
#include "data/store/QvDMaster.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGAttack.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonMapInfo.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvKit.h"

namespace {

constexpr int kTagEscapeCounter = 16;
constexpr int kRoomAttackHitRate = 75;

}  // namespace

bool QvDGCharEnemy::init(QvMDungeonEnemy* record) {
    if (!record || !QvDGChar::init(record->mob)) return false;
    enemyRecord = record;
    nodeType = NodeType::Enemy;
    if (record->escapeTurns > 0) escapeTurns = record->escapeTurns;
    setParamExp(record->experience);
    // Filled after the experience has been applied, so the enemy starts with the maximum that
    // belongs to it.
    hp = maxHp;
    name = mob->name;
    return true;
}

void QvDGCharEnemy::onEnter() {
    QvDGChar::onEnter();
    hideUntilLit();
    // (0, 0) means that the record asks for no position, so that one spot can't be asked for.
    if (enemyRecord->fixedPosition != Vec2()) setMapPosition(enemyRecord->fixedPosition);
    if (escapeTurns >= 1) {
        Qv::addLabel(this, escapeTurns.asString(), 18, Qv::outlined({140, 110, 80}, 2),
                     At::point(0, getHeadPoint() + 15), kTagEscapeCounter, kTagEscapeCounter);
    }
}

void QvDGCharEnemy::onExit() {
    // A plain pointer that keeps nobody alive, so it must not outlast the enemy's time in the
    // scene.
    chaseTarget = nullptr;
    QvDGChar::onExit();
}

void QvDGCharEnemy::pushOption() {
    for (const QvOOption& option : enemyRecord->options) QvOOption::pushOption(options, option);
}

int QvDGCharEnemy::getSummonAttack(const QvMSummon* summon) const { return atk + summon->power; }

bool QvDGCharEnemy::_isSkipSummonEffect() const {
    return summonEffectMode() == SummonEffectMode::SkipEnemies || summonEffectMode() == SummonEffectMode::SkipAll;
}

void QvDGCharEnemy::logMessage(const std::string& format, Color3 color) const {
    if (!format.empty()) DungeonScene::addHistoryLog(Qv::format(format, name), color);
}

// Waking.

void QvDGCharEnemy::lightUp(int range, int distance) {
    QvDGChar::lightUp(range, distance);
    // The action state cannot tell: an enemy with a target starts to act while it is still in the dark.
    if (seen || !checkEnableAction()) return;
    // Set before the switch actions run, so that being lit again can't set them off twice. One of
    // them may make the enemy leave at once, so a caller must check afterwards whether it can
    // still act, as actionDamage() does.
    seen = true;
    if (actionState == ActionState::Dormant) actionState = ActionState::Ready;
    runOnSprite(act::fadeIn(0.1f));
    actionSwitch(static_cast<int>(Trigger::Appeared));
    DungeonScene::getMapInfo()->addIconEnemy(this);
}

void QvDGCharEnemy::setTarget(QvDGChar* target) {
    chaseTarget = target;
    changeAngleWithTarget(target);
}

void QvDGCharEnemy::setAngle(Vec2 facing) {
    // Holds for every caller that goes through this method, including the turn to LEFT_DOWN during
    // an evolution.
    if (mode() != Mode::Fixed) QvDGChar::setAngle(facing);
}

// The turn.

void QvDGCharEnemy::actionStart() {
    if (!checkEnableAction()) return;
    QvDGChar::actionStart();
    if (enemyRecord->escapeTurns >= 1) countdownEscape();
}

void QvDGCharEnemy::countdownEscape() {
    // A record with 3 turns shows 2, then 1, then 0, and the enemy leaves at the start of its
    // third turn while the 0 fades.
    --escapeTurns;
    if (auto* counter = getChildByTag<Label>(kTagEscapeCounter); counter && escapeTurns >= 0) {
        counter->setText(escapeTurns.asString());
        if (escapeTurns == 0) counter->runAction(act::fadeOut(0.15f));
    }
    if (escapeTurns <= 0) actionEscape();
}

void QvDGCharEnemy::actionMove() {
    if (decideTurn()) {
        QvDGChar::actionMove();
    } else {
        // A step reports its end through charMoveEnd(). Without a step nothing else would, and the
        // manager would wait for this enemy.
        DungeonScene::getCharManager()->actionMoveEnd(this);
    }
}

bool QvDGCharEnemy::decideTurn() {
    if (!checkEnableAction() || checkStateMoveBegin()) return false;
    const QvDGCharMe* me = DungeonScene::getMe();
    // Done before the checks of the mode, so even an enemy that will do nothing turns to the
    // player, unless its mode is Fixed.
    changeAngleWithTarget(me);
    if (mode() == Mode::Invulnerable || mode() == Mode::Inert) return false;

    chooseExtraAttack();
    if (!extraAttack.empty() || me->checkOverlap(getAttackHit())) {
        // Only marks the intention. The blow itself comes later, through actionAttackStart().
        actionState = ActionState::Attacking;
        return false;
    }
    // Checked after the attack: these enemies, and pinned ones, still strike whatever is in reach
    // and merely can't step.
    if (mode() == Mode::Stationary || mode() == Mode::Fixed || stateMoveBegin == StateMoveBeginType::Pinned) {
        return false;
    }

    // Either facing shows only when no step follows.
    if (mode() == Mode::Erratic) {
        moveAngleRandom();
    } else {
        _checkStateConfusion();
    }
    return moveAngleWithTarget(me);
}

bool QvDGCharEnemy::moveAngleWithTarget(const QvDGChar* target) {
    if (!target) return false;
    const bool nearer = mode() != Mode::Flee;
    // A single best step is taken at once. The second look is needed only to choose between
    // equals.
    const std::vector<MovablePosition> firstSteps = getBestSteps(target, nearer);
    if (firstSteps.size() <= 1) return takeAngleOf(firstSteps);

    std::vector<MovablePosition> secondSteps;
    for (const MovablePosition& first : firstSteps) {
        // Each candidate stands on the first step and faces a possible second one, but keeps the
        // angle of the first, since that is the one to take now. Two equal steps with three ways
        // onward each give six candidates.
        for (const Vec2 facing : getMoveAngle(first.to)) secondSteps.emplace_back(first.to, facing, first.angleToTake);
    }
    secondSteps = _changeAngleWithTarget(target, secondSteps, nearer);
    // Counts the candidates left, not the different first steps. Two good ways onward from the
    // same first step are enough to make a hesitant enemy wait.
    if (secondSteps.size() > 1 && mode() == Mode::Hesitant) return false;
    return takeAngleOf(secondSteps);
}

void QvDGCharEnemy::charMoveEnd() {
    QvDGChar::charMoveEnd();
    DungeonScene::getMapInfo()->moveNode(this);
    if (!changingForm) DungeonScene::getCharManager()->actionMoveEnd(this);
}

void QvDGCharEnemy::charTurnEnd() {
    QvDGChar::charTurnEnd();
    // No killer is named, so rewardKiller() is skipped for such a death.
    if (hp < 1) actionDie(nullptr);
}

// Attacks.

void QvDGCharEnemy::chooseExtraAttack() {
    // A copy, because the unusable attacks are struck from it. With none left, the empty value
    // also clears the choice of the turn before.
    std::vector<DungeonProd> usable = enemyRecord->extraAttacks;
    std::erase_if(usable, [this](const DungeonProd& attack) { return !checkExtraAttack(attack); });
    extraAttack = usable.empty() ? DungeonProd() : DungeonProd::getRandom(usable, 0);
}

bool QvDGCharEnemy::checkExtraAttack(const DungeonProd& attack) {
    if (attack.empty() || maxHp < 1) return false;
    // `type` is the highest share of HP, in percent, at which the attack may be used. With 30 of
    // 60 HP the share is 50: an attack with 50 is usable, one with 49 is not yet.
    if (attack.type < static_cast<int>(static_cast<float>(hp) / static_cast<float>(maxHp) * 100)) return false;

    const QvDGCharMe* me = DungeonScene::getMe();
    switch (static_cast<ExtraAttack>(attack.kind.get())) {
        case ExtraAttack::RoomWide: return room == me->room;
        case ExtraAttack::Summon: {
            const QvMSummon* summon = QvDMaster::findSummon(attack.value);
            return summon && me->checkOverlap(summon->getHitPos(this));
        }
        default: return false;
    }
}

void QvDGCharEnemy::actionAttackStart() {
    const bool hasVictim = DungeonScene::getMe()->checkEnableAction();
    if (hasVictim && extraAttack.empty()) {
        QvDGChar::actionAttackStart();
    } else if (!hasVictim || !actionExtraAttack()) {
        // Reached when the player can't be attacked or the extra attack can't be made. The turn
        // still has to be closed here, as no sequence will do it.
        charAttackEnd();
    }
}

// True means that a sequence has started and will call charAttackEnd() itself; the caller must not
// do so as well.
bool QvDGCharEnemy::actionExtraAttack() {
    if (extraAttack.empty()) return false;
    stopSpriteActions();
    switch (static_cast<ExtraAttack>(extraAttack.kind.get())) {
        case ExtraAttack::RoomWide: attackRoom(extraAttack.value); return true;
        case ExtraAttack::Summon: {
            QvMSummon* summon = QvDMaster::findSummon(extraAttack.value);
            if (summon) actionSummons(summon);
            return summon != nullptr;
        }
        default: return false;
    }
}

void QvDGCharEnemy::attackRoom(int powerBonus) {
    runOnSprite(act::sequence({act::scaleTo(0.07f, 1.05f, 0.95f), act::scaleTo(0.07f, 0.95f, 1.05f),
                               act::spawn({act::jumpBy(0.14f, {}, 20, 1), act::scaleTo(0.07f, 1)})}));
    // The delays follow one another and match the movement. The quake comes at 0.28 s, when the
    // jump lands (0.07 + 0.07 + 0.14). The hit falls 0.21 s later, after the second squash, and
    // the attack ends at 0.74 s.
    setDelayAction(0.28f, [this] {
        DungeonScene::getInstance()->cameraActionQuake(5, 3);
        runOnSprite(act::sequence({act::scaleTo(0.07f, 1.05f, 0.95f), act::scaleTo(0.14f, 1)}));
    });
    setDelayAction(0.21f, [this, powerBonus] {
        QvDGAttack* attack = QvDGAttack::create(this);
        attack->power = getAtk() + powerBonus;
        attack->cells = QvDGAttack::getRoomCells(room);
        attack->hitRate = kRoomAttackHitRate;
        actionAttackHit(attack);
    });
    setDelayAction(0.25f, [this] { charAttackEnd(); });
}

void QvDGCharEnemy::charAttackEnd() {
    QvDGChar::charAttackEnd();
    // Read after the base call, as the enemy may have started to change form by then. In that case
    // charEvolutionEnd() makes this call when the change is over.
    if (!changingForm) DungeonScene::getCharManager()->actionAttackEnemy();
}

// Being hit.

bool QvDGCharEnemy::_checkEnableDamage(const QvDGAttack* attack) const {
    // One that found no free spot is listed, but is not on the map.
    return isRunning() && !attack->fromEnemy && mode() != Mode::Invulnerable && QvDGChar::_checkEnableDamage(attack);
}

void QvDGCharEnemy::actionDamage(QvDGDamage* damage) {
    // An enemy struck in the dark wakes first, with its switch actions, and only then takes the
    // hit.
    if (!seen) {
        const QvDGCharMe* me = DungeonScene::getMe();
        lightUp(me->lightRange, DungeonMap::getDistance(me->mapPosition, mapPosition));
        if (!checkEnableAction()) return;  // It left on being seen.
    }
    // Opens a hit that must be closed by actionDamageEndEnemy(). Survivors do so in
    // charDamageEnd(), the dying in charDieEnd(), and those that change form in
    // charEvolutionEnd().
    DungeonScene::getCharManager()->actionDamageEnemy(this);
    QvDGChar::actionDamage(damage);
    logMessage(enemyRecord->damageMessage, LogColor::Warning);
    if (damage->result != QvDGDamage::Result::Critical) setTarget(damage->attack->attacker);
}

void QvDGCharEnemy::charDamageEnd(QvDGChar* attacker) {
    settleState(ActionState::Busy);
    if (hp < 1) {
        actionDie(attacker);
    } else {
        DungeonScene::getCharManager()->actionDamageEndEnemy(this);
    }
}

// Leaving.

void QvDGCharEnemy::actionEscape() {
    // Leaving now would mark the enemy as escaped while the delayed steps of the change are still
    // to come.
    if (changingForm) return;
    QvDGChar::actionEscape();
    logMessage(enemyRecord->deathMessage.empty() ? "%s 逃走了！" : enemyRecord->deathMessage, LogColor::Story);
}

void QvDGCharEnemy::charEscapeEnd() {
    removeChildByTag(kTagEscapeCounter);
    // Doesn't pass through charDieEnd(), so an enemy that got away gives no experience, drops
    // nothing and sets off no death action.
    DungeonScene::getCharManager()->dieEnemy(this);
}

// Switch actions.

void QvDGCharEnemy::actionSwitch(int trigger) {
    // Runs every matching entry in the order of the list, even those after one that makes the
    // enemy leave.
    for (const DungeonAction& action : enemyRecord->switchActions) {
        if (action.type == trigger) runSwitchAction(action);
    }
}

void QvDGCharEnemy::runSwitchAction(const DungeonAction& action) {
    switch (static_cast<SwitchAction>(action.kind.get())) {
        case SwitchAction::Leave: actionEscape(); break;
        case SwitchAction::Nothing: break;
        case SwitchAction::Speak: logMessage(enemyRecord->switchMessage, LogColor::Story); break;
        case SwitchAction::PlayMusic: {
            const DungeonScene* scene = DungeonScene::getInstance();
            QvMDungeon* floor = scene ? scene->dungeon : nullptr;
            if (!floor) break;
            // Written into the floor's record, so the new track also returns after a revival, when
            // actionReborn() asks for the floor's music. A value below 1 plays the track already
            // set.
            if (action.value >= 1) floor->music = action.value;
            QvAudio::playMusic(floor->music, true);
            break;
        }
        case SwitchAction::StartlePlayer: DungeonScene::getMe()->actionEmotion(Emotion::Surprise); break;
    }
}
