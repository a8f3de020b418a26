// An enemy's death: the change of form that may stand in for it, a boss's sequence, and what it leaves behind.

#include "data/master/QvMDungeon.h"
#include "data/store/QvDMaster.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGCharEnemy.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvKit.h"

namespace {

using DeathAction = QvDGCharEnemy::DeathAction;

/// An enemy is worth this fraction of the experience between its level and the next.
constexpr int kExperienceDivisor = 10;
/// What a killer other than the player gains.
constexpr int kLevelsForKill = 5;

DeathAction typeOf(const DungeonAction& action) { return static_cast<DeathAction>(action.type.get()); }

Action* sinkAway(float scale) {
    return act::spawn({act::fadeOut(0.2f), act::moveBy(0.2f, {0, -50}), act::scaleTo(0.2f, scale)});
}

Action* convulse(float seconds, float scale) {
    return act::spawn({act::jumpBy(seconds, {}, 6, 9), act::scaleTo(seconds, scale), act::moveBy(seconds, {0, -10})});
}

void rumble(int shakes) {
    DungeonSound::play(DungeonSound::BossRumble);
    DungeonScene::getInstance()->cameraActionQuake(4, shakes);
}

}  // namespace

// Ends in one of three ways: a boss's sequence, a change of form that cancels the death, or the
// plain death of the base class. The first and the last lead to charDieEnd(), the second to
// charEvolutionEnd().
void QvDGCharEnemy::actionDie(QvDGChar* killer) {
    if (actionState == ActionState::Dead) return;
    const DungeonAction* action = findDeathAction();
    if (action && typeOf(*action) == DeathAction::Boss) {
        setDelayAction(_actionDieBoss(*action), [this, killer] { charDieEnd(killer); });
        return;
    }
    changingForm = action && changeFormInsteadOfDying(*action);
    if (!changingForm) QvDGChar::actionDie(killer);
}

// A change counts only if its `kind` is the mob the enemy is now, so after changing it needs
// another entry to change again. A change goes before a boss's sequence, which lets a boss go
// through its forms first. Within each group the last entry wins.
const DungeonAction* QvDGCharEnemy::findDeathAction() const {
    const DungeonAction* lastChange = nullptr;
    const DungeonAction* lastBoss = nullptr;
    for (const DungeonAction& action : enemyRecord->deathActions) {
        const bool changes = typeOf(action) == DeathAction::BecomeMob || typeOf(action) == DeathAction::BecomeEnemy;
        if (changes && action.kind == mob->id) lastChange = &action;
        if (typeOf(action) == DeathAction::Boss) lastBoss = &action;
    }
    return lastChange ? lastChange : lastBoss;
}

// The change of form.

bool QvDGCharEnemy::changeFormInsteadOfDying(const DungeonAction& action) {
    if (typeOf(action) == DeathAction::BecomeMob) {
        QvMMob* form = QvDMaster::findMob(action.value);
        if (form) actionEvolution(form);
        return form != nullptr;
    }
    QvMDungeonEnemy* record = DungeonScene::getInstance()->dungeon->getEnemyWithNo(action.value);
    if (!record || !record->mob) return false;
    // `action` belongs to the record replaced here, so its value had to be read before. From now
    // on messages, drops and further actions come from the new record.
    enemyRecord = record;
    setParamExp(record->experience);
    actionEvolution(record->mob);
    return true;
}

void QvDGCharEnemy::charEvolutionEnd() {
    QvDGChar::charEvolutionEnd();
    // Cleared before the switch actions, because actionEscape() does nothing while it is set.
    changingForm = false;
    // Changed only after the base call, whose log line needs the old name beside the new mob's.
    name = mob->name;
    actionSwitch(static_cast<int>(Trigger::Evolved));

    DungeonChar* manager = DungeonScene::getCharManager();
    manager->actionDamageEndEnemy(this);
    // Poison struck at the end of its own attack.
    if (manager->turnPhase == TurnPhase::Attacks) manager->actionAttackEnemy();
}

// A boss's sequence.

float QvDGCharEnemy::_actionDieBoss(const DungeonAction& action) {
    stopAsDead();
    switch (static_cast<BossStyle>(action.kind.get())) {
        case BossStyle::Burst: playBossBurst(); break;
        case BossStyle::Throes: playBossThroes(); break;
        // An unknown style shows nothing, and the death ends without a wait.
        default: return 0;
    }
    // Counts from the step the style added last. For Burst that makes 0.6 + 1.2 = 1.8 s, when the
    // sprite has just sunk away; for Throes 0.6 + 0.7 + 1.2 = 2.5 s, when it begins to sink.
    setDelayAction(1.2f, [] { DungeonSound::play(DungeonSound::BossBurst); });

    QvAudio::fadeoutMusic();
    showCloseUp();
    DungeonScene::getMapManager()->lightDownMap();
    setDelayAction(0.3f, [] {
        DungeonScene::getMe()->lightUpMe();
        DungeonScene::getInstance()->cameraZoomDefault(0.3f);
    });
    // Added to the 0.3 s of the step above, this ends the death 2.6 s after its start for Burst
    // and 3.3 s for Throes.
    return 0.5f;
}

void QvDGCharEnemy::playBossBurst() {
    runOnSprite(act::sequence({act::tintTo(0.6f, {150, 150, 150}), act::jumpBy(1, {}, 6, 12), sinkAway(2)}));
    setDelayAction(0.6f, [] { rumble(5); });
}

void QvDGCharEnemy::playBossThroes() {
    runOnSprite(act::sequence({act::tintTo(0.6f, {200, 200, 200}), convulse(0.5f, 1.1f), act::delay(0.2f),
                               act::spawn({convulse(0.4f, 1.2f), act::tintTo(0.4f, {150, 150, 150})}), act::delay(0.8f),
                               sinkAway(2.5f)}));
    const auto closeIn = [this](float zoom, int shakes) {
        DungeonScene::getInstance()->cameraMovePosition(getPosition() + Vec2(0, 20), 0.3f);
        DungeonScene::getInstance()->cameraZoom(zoom, 0.3f);
        rumble(shakes);
    };
    setDelayAction(0.6f, [closeIn] { closeIn(2.3f, 3); });
    // Falls at 1.3 s, with the second convulsion: 0.6 s of tint, 0.5 s for the first one and 0.2 s
    // of rest.
    setDelayAction(0.7f, [closeIn] { closeIn(2.4f, 5); });
}

// What is left behind.

void QvDGCharEnemy::charDieEnd(QvDGChar* killer) {
    if (killer) rewardKiller(killer);
    dropItem();
    _actionDieAction();
    logMessage(enemyRecord->deathMessage, LogColor::Story);
    actionSwitch(static_cast<int>(Trigger::Died));

    DungeonChar* manager = DungeonScene::getCharManager();
    manager->actionDamageEndEnemy(this);
    // Comes last, as the steps above still need the enemy's record, mob, level and position.
    manager->dieEnemy(this);
}

void QvDGCharEnemy::rewardKiller(QvDGChar* killer) {
    QvDGCharMe* me = DungeonScene::getMe();
    if (killer != me) {
        // Sets the experience to that of a level five higher: a killer at level 7 gets what its
        // mob has at level 12.
        killer->setParamExp(killer->mob->getExp(killer->level + kLevelsForKill));
        DungeonScene::addHistoryLog(Qv::format("%s 倒下了！%s 等級提升了！", name, killer->name));
        return;
    }

    const int levelBefore = me->level;
    // With 250 points between the enemy's level and the next, the player is given 25. The log
    // names what addExp() returns, and leaves it out below 1.
    const int gained = me->addExp(mob->getExpWithNextLevel(level) / kExperienceDivisor);
    std::string line = Qv::format("打倒了%s ！", name);
    if (gained >= 1) line += Qv::format("獲得了%d 的經驗！", gained);
    DungeonScene::addHistoryLog(line);
    if (me->level > levelBefore) {
        DungeonSound::play(DungeonSound::LevelUp);
        DungeonScene::addHistoryLog(Qv::format("%s 等級提升了！", me->name), LogColor::LevelUp);
    }
}

void QvDGCharEnemy::dropItem() {
    if (enemyRecord->drops.empty()) return;
    // The player's bonus counts whoever made the kill.
    const int bonus = DungeonScene::getMe()->getOption(OptionKey::ATK::DropBonus);
    leaveItem(QvMDungeonItem::create(DungeonProd::getRandom(enemyRecord->drops, bonus)));
}

void QvDGCharEnemy::_actionDieAction() {
    for (const DungeonAction& action : enemyRecord->deathActions) {
        // The order of the list decides. A signal placed after a boss or BecomeMob entry isn't
        // sent, while a BecomeEnemy entry is passed over. At most one signal goes out.
        if (typeOf(action) == DeathAction::Boss || typeOf(action) == DeathAction::BecomeMob) return;
        if (typeOf(action) == DeathAction::Signal) {
            DungeonScene::getCharManager()->startExtraAction(action);
            return;
        }
    }
}
