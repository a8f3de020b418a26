// The player's character. Its item actions are in QvDGCharMeItems.cpp.

#include "dungeon/actors/QvDGCharMe.h"

#include <algorithm>

#include "data/master/QvMEquip.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOMob.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDUser.h"
#include "dungeon/actors/CombatRules.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGCharEnemy.h"
#include "dungeon/actors/QvDGCharOther.h"
#include "dungeon/actors/QvDGObject.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonMapInfo.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "dungeon/hud/DungeonSuccess.h"
#include "frame/QvKit.h"

namespace {

using OptionKey::ATK;
using HelperTalkType = QvMHelperTalk::HelperTalkType;

constexpr const char* kWearing = "%s 裝備了 %s ！";
constexpr Color3 kHealPopup{100, 250, 215};
constexpr Color3 kFoodPopup{250, 225, 115};
constexpr int kLeastRust = 5;
constexpr int kMostRust = 20;
/// The share of its hit points at which the helper starts to worry.
constexpr float kDangerShare = 0.25f;

DungeonMainUI& hud() { return *DungeonScene::getMainUI(); }

// Matches by serial, since that is what the saved set holds. Gives null when nothing carried has
// the serial, and setEquip then ignores it.
QvOEquip* findCarriedPiece(int serial) {
    QvOEquip* found = nullptr;
    QvDEquip::getInstance()->getHavingEquip([&](QvOEquip* piece, int) {
        if (piece->serial == serial) found = piece;
    });
    return found;
}

// Adds up one type of piece. A piece without a master is left out, because its type is not known.
int sumValues(const std::vector<RefPtr<QvOEquip>>& pieces, QvMEquip::EquipType type) {
    int sum = 0;
    for (const QvOEquip* piece : pieces) {
        if (piece->master && piece->master->type == type) sum += piece->getValue();
    }
    return sum;
}

/// A stored gauge as it is on a floor.
int restoreGauge(int stored, int maximum) { return stored == QvOMob::kFull ? maximum : std::min(stored, maximum); }

/// Who is on the move lights itself when it arrives.
bool takesLightNow(const QvDGNode* node) {
    // The cast gives null for anything that is not a character, such as a trap or an item. Those
    // have no move to wait for and take light at once.
    const auto* character = dynamic_cast<const QvDGChar*>(node);
    if (!character) return true;
    const ActionState state = character->actionState;
    if (node->nodeType == NodeType::Enemy) return state != ActionState::Moving && state != ActionState::Dead;
    return state == ActionState::Dormant || state == ActionState::Ready;
}

}  // namespace

// Experience and equipment go in before the gauges, because restoreGauge caps against maxHp and
// maxHg. With a maxHp of 60, a stored 80 becomes 60, a stored 45 stays 45, and kFull becomes 60.
bool QvDGCharMe::init(QvOMob* record) {
    if (!record || !QvDGChar::init(record->master)) return false;
    rng::srand(Qv::getTime());
    mobRecord = record;
    nodeType = NodeType::Me;
    setParamExp(record->experience);
    loadSetEquip();
    // Written back at once so that the saved set matches what is worn. Serials that found no
    // carried piece or no free slot drop out here.
    saveSetEquip();

    name = record->name;
    hp = restoreGauge(record->hp, maxHp);
    hg = restoreGauge(record->hunger, maxHg);
    sp = record->spirit;
    // These two states are the countdowns that tickHunger and tickSpirit ask for at the end of a
    // turn.
    addStateMoveEnd(StateMoveEndType::HungerTick);
    addStateMoveEnd(StateMoveEndType::SpiritTick);
    return true;
}

// The room and map position must be set before the node enters a floor, as the small map is filled
// from them. A character that arrives without hit points goes from actionStart straight into
// collapse.
void QvDGCharMe::onEnter() {
    QvDGChar::onEnter();
    DungeonScene::getMapInfo()->addRoomInfo(room);
    DungeonScene::getMapInfo()->moveCharMePoint(mapPosition);
    actionStart();
}

// The method is const but changes the shared record. Experience is not among the values, because
// addExp writes it to the record directly. The form is replaced only when its id differs, as after
// an evolution or a collapse.
void QvDGCharMe::updateMobData() const {
    mobRecord->hp = hp;
    mobRecord->hunger = hg;
    mobRecord->spirit = sp;
    if (mobRecord->master->id != mob->id) mobRecord->master = mob;
    saveSetEquip();
}

std::string QvDGCharMe::_getFrameName() const {
    switch (actionState) {
        case ActionState::Moving:
        case ActionState::Moved: return facingFrameName("walk_%d");
        case ActionState::Casting: return facingFrameName("item_%d");
        default: return facingFrameName("idle_%d");
    }
}

bool QvDGCharMe::_isSkipSummonEffect() const { return summonEffectMode() == SummonEffectMode::SkipAll; }

// Equipment.

void QvDGCharMe::loadSetEquip() {
    equips.clear();
    // Pieces go on in saved order, so the earlier ones win when slots are short. With two slots
    // and three saved serials that are all carried, the third stays off.
    for (const int serial : QvSystem::getInstance()->param.set_equip) setEquip(findCarriedPiece(serial), false);
}

void QvDGCharMe::saveSetEquip() const {
    QvSystem* system = QvSystem::getInstance();
    system->param.set_equip.clear();
    for (const QvOEquip* piece : equips) system->param.set_equip.push_back(piece->serial);
    system->saveParam();
}

// The cast keeps the subtraction signed, so that three pieces on a form with two slots give -1 and
// not a huge unsigned number. charDegenerateEnd relies on that negative result.
int QvDGCharMe::countFreeSlots() const { return mob->equipSlots - static_cast<int>(equips.size()); }

void QvDGCharMe::logEquip(const char* format, const QvOEquip& piece, Color3 color) const {
    if (piece.master) DungeonScene::addHistoryLog(Qv::format(format, name, piece.master->name), color);
}

void QvDGCharMe::setEquip(QvOEquip* piece, bool log) {
    if (!piece || countFreeSlots() < 1) return;
    equips.emplace_back(piece);
    if (log) logEquip(kWearing, *piece, LogColor::Wear);
    // Must follow the change to `equips`, because resetParam and pushOption read the whole list
    // again.
    resetParam();
}

void QvDGCharMe::erasetEquip(QvOEquip* piece, bool log) {
    // Looks for this very object, whereas checkEquip compares serials. A piece that is not in the
    // list changes nothing and logs nothing.
    const auto worn = std::ranges::find(equips, piece, &RefPtr<QvOEquip>::get);
    if (worn == equips.end()) return;
    // The log comes before the erase, which drops the reference that `equips` holds on the piece.
    if (log) logEquip("%s 摘下了 %s 。", *piece, LogColor::TakeOff);
    equips.erase(worn);
    resetParam();
}

bool QvDGCharMe::checkEquip(const QvOEquip* piece) const {
    return piece && findRecord(equips, [piece](const QvOEquip& worn) { return worn.serial == piece->serial; });
}

int QvDGCharMe::getEquipAtk() const { return sumValues(equips, QvMEquip::EquipType::Weapon); }

int QvDGCharMe::getEquipDef() const { return sumValues(equips, QvMEquip::EquipType::Armour); }

void QvDGCharMe::addEquipOnLog() const {
    for (const QvOEquip* piece : equips) logEquip(kWearing, *piece, LogColor::Benefit);
}

void QvDGCharMe::applyEquip(const QvOOption& option) {
    if (option.itemKey() != OptionKey::ITEM::Repair) return;
    for (QvOEquip* piece : equips) {
        if (piece->master) piece->addCondition(option.value);
    }
}

bool QvDGCharMe::setDamageOption(const QvOOption& option) {
    if (option.attackKey() != ATK::Rust) return QvDGChar::setDamageOption(option);
    // False means that nothing happened: the option did not pass the check against ResistRust, or
    // there is nothing to rust. Options other than Rust are left to the base class.
    if (!checkExecOption(option, ATK::ResistRust) || equips.empty()) return false;
    rustEquips();
    return true;
}

void QvDGCharMe::rustEquips() {
    // The loss is rolled anew for each worn piece and stops at zero. A condition of 12 with a roll
    // of 17 ends at 0, not at -5, and a piece already at 0 is passed over.
    for (QvOEquip* piece : equips) {
        if (piece->condition > 0)
            piece->condition = std::max(piece->condition - rng::between(kLeastRust, kMostRust), 0);
    }
    DungeonSound::play(DungeonSound::Rusted);
    DungeonScene::addHistoryLog("裝備性能降低了！", LogColor::Rust);
    hud().refreshEquip();
}

// Parameters.

void QvDGCharMe::resetParam() {
    QvDGStatus::resetParam();
    // Both sums cover everything worn, not just the piece that changed, so they go on top of the
    // figures that the base call leaves.
    atk += getEquipAtk();
    def += getEquipDef();
}

void QvDGCharMe::pushOption() {
    const auto merge = [this](const std::vector<QvOOption>& more) {
        for (const QvOOption& option : more) QvOOption::pushOption(options, option);
    };
    // A piece without a master adds nothing, not even its own options. For the others the fixed
    // option of the master is merged before those of the piece, and the helper's options come
    // last.
    for (const QvOEquip* piece : equips) {
        if (!piece->master) continue;
        merge({piece->master->fixedOption});
        merge(piece->options);
    }
    if (const QvOHelper* helper = QvDHelper::getInstance()->getHavingHelper()) merge(helper->getOption());
}

int QvDGCharMe::addHP(int amount) {
    // The popup shows the amount asked for. The value returned is that of the base call, and
    // applyItemValue prints it in the log.
    _popupDamage(amount, kHealPopup);
    return QvDGStatus::addHP(amount);
}

int QvDGCharMe::addHG(int amount) {
    _popupDamage(amount, kFoodPopup);
    return QvDGStatus::addHG(amount);
}

int QvDGCharMe::addExp(int amount) {
    if (level >= mobRecord->levelLimit) return 0;
    const int levelBefore = level;
    const int gained = CombatRules::withBonus(amount, getOption(ATK::ExperienceBonus));
    // The record holds the running total, and setParamExp works out the level from it. Comparing
    // the level before and after therefore detects a rise, and a gain that passes several levels
    // heals once.
    mobRecord->experience += gained;
    setParamExp(mobRecord->experience);
    if (level > levelBefore) healAll();
    hud().refreshMob();
    return gained;
}

int QvDGCharMe::addMoney(int amount) {
    const int gained = CombatRules::withBonus(amount, getOption(ATK::MoneyBonus));
    QvDUser::getData()->addMoney(gained);
    hud().refreshMob();
    return gained;
}

void QvDGCharMe::refreshHud() {
    hud().refreshMob();
    hud().refreshMobSpirit();
    hud().refreshEquip();
}

// Input and steps.

void QvDGCharMe::update(float seconds) {
    QvDGChar::update(seconds);
    // A degeneration gives hit points back long before it ends.
    if (hp < 1 || degenerating) return;

    DungeonChar* manager = DungeonScene::getCharManager();
    // After the player's attack the others wait until the enemies have finished taking damage.
    // Only then does the turn pass on.
    if (actionState == ActionState::Attacked && manager->checkDamageEndEnemy()) {
        passTurn();
    } else if (actionState == ActionState::Moving) {
        DungeonScene::getInstance()->cameraSetTarget(this);
    } else if (padAngle != ANGLE_NONE && DungeonScene::isAwaitingInput()) {
        followPad();
    }
}

void QvDGCharMe::passTurn() {
    // Leaving the Attacked state first keeps update from passing the same turn again in the next
    // frame.
    actionState = ActionState::Busy;
    DungeonScene::getCharManager()->actionMove(false);
}

void QvDGCharMe::followPad() {
    actionState = ActionState::Busy;
    // The new facing stays even if the step is blocked, so pushing against an obstacle still turns
    // the character without using up a turn.
    setAngle(padAngle);
    // checkMove can itself change the facing to slide along a wall. The step that follows then
    // goes that way and not where the pad points.
    if (checkMove(angle)) {
        DungeonScene::getCharManager()->actionMoveMe();
    } else {
        actionState = ActionState::Ready;
    }
}

bool QvDGCharMe::checkMove(Vec2 facing) {
    if (QvDGChar::checkMove(facing)) return true;
    // Only walls are slid along, not what stands in the way.
    if (DungeonScene::getMapManager()->getSpotWithMapPosition(getMovePosition(facing))) return false;

    const bool alongColumn = facing.x == 0;
    // The two sideways directions for the facing, tried in this order, so the first one wins when
    // both lead to an opening.
    for (const Vec2 aside : {alongColumn ? RIGHT_DOWN : LEFT_DOWN, alongColumn ? LEFT_UP : RIGHT_UP}) {
        const Vec2 beside = getMovePosition(aside);
        const auto opensAt = [&](Vec2 cell) { return checkMovePosition(getAnglePosition(cell, facing)); };
        // The neighbouring cell must be free, and the way ahead must be open from there or from
        // one cell further on. Only the turn for one step is made here. While the pad is held,
        // followPad starts again from the pad's own facing, so the character goes round the wall
        // step by step.
        if (checkMovePosition(beside) && (opensAt(beside) || opensAt(getAnglePosition(beside, aside)))) {
            setAngle(aside);
            return true;
        }
    }
    return false;
}

void QvDGCharMe::actionStart() {
    if (actionState == ActionState::Dead) return;
    if (hp < 1) {
        collapse();
        return;
    }
    QvDGChar::actionStart();
    helperTalked = false;
    // Drops the held direction, so that the character does not walk off by itself once the state
    // has passed. Confusion keeps it.
    if (stateMoveBegin != StateMoveBeginType::None && stateMoveBegin != StateMoveBeginType::Confusion) {
        padAngle = ANGLE_NONE;
    }
}

void QvDGCharMe::actionMove() {
    // When the confusion check holds, the base class carries out the move. Otherwise the character
    // stays where it is, and after a short wait charMoveEnd runs as it would after a step,
    // including the object underfoot.
    if (_checkStateConfusion()) {
        QvDGChar::actionMove();
    } else {
        setDelayAction(0.15f, [this] { charMoveEnd(); });
    }
}

void QvDGCharMe::charMoveEnd() {
    lightUpMe();
    DungeonScene::getMapInfo()->moveCharMePoint(mapPosition);
    // Once the run has ended, neither the object underfoot nor the rest of the turn may follow.
    if (DungeonScene::getInstance()->playState != PlayState::Playing) return;
    // The base call is handed over as the continuation, so the turn goes on only after the
    // object's event is through.
    checkOverlapObject([this] { QvDGChar::charMoveEnd(); });
}

void QvDGCharMe::checkOverlapObject(std::function<void()> next) {
    RefPtr<QvDGObject> chosen;
    DungeonScene::getCharManager()->getObjectWithMapPosition(mapPosition, [&](QvDGObject* object) {
        // A trap, once chosen, is not replaced; otherwise the last active object wins. For an
        // item, a trap and another item in that order, the trap is kept.
        if (object->active && !(chosen && chosen->objectType == ObjectType::Trap)) chosen = object;
    });
    if (chosen) {
        // From here the object decides when `next` runs. If it never called it, the turn would not
        // go on.
        chosen->objectEventOverlap(this, std::move(next));
    } else {
        next();
    }
}

void QvDGCharMe::actionAttackStart() {
    if (checkStateMoveBegin()) {
        charAttackEnd();
        return;
    }
    const DungeonChar* manager = DungeonScene::getCharManager();
    const std::vector<Vec2> cells = getAttackHit();
    const auto isReached = [&](const QvDGNode& node) { return node.checkOverlap(cells); };
    // Someone to talk to within reach takes the place of the whole attack: no object is hit and
    // the base attack does not start. actionTalk then sees to giving the turn back.
    if (QvDGCharOther* partner = findRecord(manager->getOther(), isReached)) {
        partner->actionTalk();
        return;
    }
    for (QvDGObject* object : manager->getObject()) {
        if (isReached(*object)) object->objectEventAttackHit(this);
    }
    QvDGChar::actionAttackStart();
}

// Light.

void QvDGCharMe::setMapPosition(Vec2 cell) {
    // Kept before the base call, which may change `room`. Comparing the two afterwards limits the
    // relighting to a real change of room.
    QvDGRoom* roomBefore = room;
    QvDGChar::setMapPosition(cell);
    if (room != roomBefore) charChangeRoomEnd(roomBefore);
}

void QvDGCharMe::charChangeRoomEnd(QvDGRoom*) {
    lightUpChangeRoom();
    DungeonScene::getMapInfo()->addRoomInfo(room);
}

void QvDGCharMe::lightUpMe() {
    lightUp();
    // Outside a room there are no chips to go through, so only the character itself is lit.
    if (!room) return;
    const DungeonChar* manager = DungeonScene::getCharManager();
    for (QvDGMap* chip : room->maps) {
        const int distance = DungeonMap::getDistance(mapPosition, chip->mapPosition);
        if (distance > kLightReach) continue;
        chip->lightUp(lightRange, distance);
        const auto light = [&](QvDGNode* node) {
            if (takesLightNow(node)) node->lightUp(lightRange, distance);
        };
        manager->getNodeWithMapPosition(chip->mapPosition, light, false);
    }
}

void QvDGCharMe::lightUpChangeRoom() {
    const DungeonChar* manager = DungeonScene::getCharManager();
    // The map goes dark first, then whatever is not in the new room. The chips of the new room are
    // lit by lightUpMe when the step ends.
    DungeonScene::getMapManager()->lightDownMap();
    for (QvDGCharEnemy* enemy : manager->getEnemy()) {
        if (enemy->room != room) {
            enemy->lightDown();
        } else if (!enemy->chaseTarget) {
            enemy->setTarget(this);
        }
    }
    for (QvDGCharOther* other : manager->getOther()) {
        if (other->actionState == ActionState::Dead) continue;
        if (other->room != room) {
            other->lightDown();
        } else {
            other->lightUp(lightRange, DungeonMap::getDistance(mapPosition, other->mapPosition));
        }
    }
    for (QvDGObject* object : manager->getObject()) {
        if (object->room != room) {
            object->lightDown();
        } else if (object->objectType == ObjectType::Item) {
            DungeonScene::getMapInfo()->addIconObject(object);
        }
    }
}

// The end of a turn.

void QvDGCharMe::charTurnEnd() {
    QvDGChar::charTurnEnd();
    tickHunger();
    tickSpirit();
    hud().refreshMob();
    hud().refreshMobSpirit();
    // A quarter of the maximum still counts as danger: with a maxHp of 40, 10 hit points do and 11
    // do not.
    const bool inDanger = static_cast<float>(hp) <= static_cast<float>(maxHp) * kDangerShare;
    hud().actionHelperTalk(inDanger ? HelperTalkType::InDanger : HelperTalkType::Walking, 0);

    // When hit points have run out, actionMoveEnd is held back. charDegenerateEnd makes up for it
    // if there is an earlier form to fall back to.
    if (hp > 0) {
        DungeonScene::getCharManager()->actionMoveEnd(this);
    } else {
        collapse();
    }
}

void QvDGCharMe::tickHunger() {
    // Remembered so that the helper's remark and the sound come only in the turn in which the
    // gauge runs out.
    const bool wasFed = hg > 0;
    for (const StateMoveEndType cause : {StateMoveEndType::HungerTick, StateMoveEndType::Starving}) {
        // Both causes can take a point in the same turn. With a gauge of 1, a first tick empties
        // it and the second countdown is not touched. The same turn then already costs a hit
        // point, say from 30 to 29.
        if (hg > 0 && countdownStateMoveEnd(cause)) --hg;
    }
    if (hg > 0) return;

    if (wasFed) {
        hud().actionHelperTalk(HelperTalkType::Hungry, 0);
        DungeonSound::play(DungeonSound::Hungry);
    }
    hg = 0;
    if (hp > 1) --hp;  // Hunger does not kill.
}

void QvDGCharMe::tickSpirit() {
    // The gauge is tested first, so the countdown rests while there is enough spirit. With a need
    // of 10, a gauge of 9 and a SpiritFlow of 2, one tick gives 3 and ends at 12, after which no
    // more is added.
    if (sp < mob->evolutionSpirit && countdownStateMoveEnd(StateMoveEndType::SpiritTick)) {
        sp += getOption(ATK::SpiritFlow) + 1;
    }
}

void QvDGCharMe::charDamageEnd(QvDGChar*) { hud().refreshMob(); }

void QvDGCharMe::charSummonEnd() {
    refreshStateMoveBegin();
    QvDGChar::charSummonEnd();
}

// Changes of form.

QvMMob* QvDGCharMe::getEvolution() const { return mob->getEvolution(level); }

bool QvDGCharMe::actionEvolution() {
    QvMMob* form = getEvolution();
    if (!form || sp < mob->evolutionSpirit) return false;
    // The cost belongs to the present form, so it is taken before the change of form starts.
    // Spirit beyond the cost is kept.
    sp -= mob->evolutionSpirit;
    actionEvolution(form);
    return true;
}

void QvDGCharMe::charEvolutionEnd() {
    QvDGChar::charEvolutionEnd();
    refreshStateMoveBegin();
    refreshHud();
    actionState = ActionState::Ready;
}

void QvDGCharMe::collapse() {
    QvMMob* earlierForm = QvDMaster::getInstance()->getMobDegenerate(mob);
    if (!earlierForm) {
        actionDie(nullptr);
        return;
    }
    // Holds update back until charDegenerateEnd, so that no turn passes and no step starts during
    // the change.
    degenerating = true;
    // On entering a floor the character is still dormant, and its delayed actions would never run.
    if (actionState == ActionState::Dormant || actionState == ActionState::Ready) actionState = ActionState::Busy;
    actionDegenerate(earlierForm);
    actionEmotion(Emotion::Dismay);
}

void QvDGCharMe::charDegenerateEnd() {
    degenerating = false;
    QvDGChar::charDegenerateEnd();
    // In the Moved state the collapse came from charTurnEnd, which left out this report. The loop
    // below then takes off the pieces put on last until the rest fit: three worn with one slot
    // lose two.
    if (actionState == ActionState::Moved) DungeonScene::getCharManager()->actionMoveEnd(this);
    while (countFreeSlots() < 0 && !equips.empty()) erasetEquip(equips.back(), true);
    refreshHud();
    // After an attack the movers are still to act: `update` lets them, now that it may.
    if (actionState != ActionState::Attacked || hp < 1) actionStart();
}

// Death, revival and escape.

void QvDGCharMe::charDieEnd(QvDGChar*) {
    DungeonSound::play(DungeonSound::Exhausted);
    if (sprite) sprite->removeFromParent();
    loadSprite();
    showAsSpirit(0.6f);
    DungeonScene::addHistoryLog(Qv::format("%s 精疲力盡了……", name), LogColor::Defeat);
    DungeonScene::getInstance()->deathFailure();
}

void QvDGCharMe::charRebornEnd() {
    // Must come before healAll and the hunger gauge, which are filled up to the maximums.
    resetParam();
    healAll();
    hg = maxHg;
    // Gives the full cost of an evolution when the level allows one, so the revived character can
    // change form right away.
    if (mob->checkEvolution(level)) sp += mob->evolutionSpirit;
    DungeonScene::addHistoryLog(Qv::format("%s 被神秘力量復活了！", name), LogColor::Benefit);
    hud().refreshMob();
    hud().refreshMobSpirit();
    DungeonScene::getInstance()->onStart();
    actionStart();
}

void QvDGCharMe::charEscapeEnd() { endRun(PlayState::Escaped); }

void QvDGCharMe::endRun(PlayState outcome) {
    // The state is set first because charMoveEnd checks it and stops there. The record is written
    // before the closing overlay is created.
    DungeonScene::getInstance()->playState = outcome;
    updateMobData();
    setDelayAction(0.3f, [] { DungeonScene::getInstance()->addChild(DungeonSuccess::create(), FloorZ::Dialog); });
}
