/*
 * Keeps a character's fighting values and works out what levels, options, items, states and
 * attacks do to them. `resetParam` rebuilds the maxima, attack and defence from the mob's level
 * and the collected options, and the getters add temporary steps on top. States come in two forms:
 * a single one that acts when an action begins, and a list of lasting ones with their own turns
 * and values. `createDamage` only describes the outcome of an attack; hit points fall through
 * `loseHP`, and ailments come through `setDamageOption`.
 */
#include "dungeon/actors/QvDGStatus.h"

#include <algorithm>

#include "data/master/QvMSummon.h"
#include "dungeon/actors/CombatRules.h"
#include "dungeon/actors/QvDGAttack.h"
#include "dungeon/actors/QvDGChar.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonScene.h"

namespace {

using OptionKey::ATK;
using OptionKey::ITEM;
using Begin = StateMoveBeginType;
using End = StateMoveEndType;

constexpr int kBaseHunger = 100;
constexpr int kBaseHit = 100;
constexpr int kBaseEvasion = 10;
constexpr int kBaseCritical = 3;
constexpr int kMaxStep = 2;
constexpr float kSummonShare = 0.3f;
constexpr float kCriticalFactor = 1.1f;
constexpr float kGrazeFactor = 0.75f;

/// Each shape that an attack gains costs accuracy.
constexpr int kShapeAccuracy = -14;

struct AttackShape {
    ATK option;
    std::vector<Vec2> cells;
};

// Some shapes share cells, such as the first and third. The cell is then added once, but each
// shape still costs its accuracy.
const AttackShape kAttackShapes[] = {
    {ATK::LongReach, {{2, 0}, {2, 1}}},
    {ATK::WideFront, {{1, -1}, {1, 2}}},
    {ATK::FanReach, {{2, 0}, {2, 1}, {2, -1}, {2, 2}}},
    {ATK::HalfCircle, {{1, -1}, {1, 2}, {0, -1}, {0, 2}}},
};

/// What an attack option inflicts: a state of the one kind or of the other.
struct Infliction {
    // In each row one of `begin` and `end` is None, and `setDamageOption` uses the other.
    ATK option;
    ATK resistance;
    Begin begin;
    End end;
};

constexpr Infliction kInflictions[] = {
    {ATK::Paralyse, ATK::ResistParalysis, Begin::Paralysis, End::None},
    {ATK::Pin, ATK::ResistPinning, Begin::Pinned, End::None},
    {ATK::Bind, ATK::ResistBinding, Begin::Bound, End::None},
    {ATK::Confuse, ATK::ResistConfusion, Begin::Confusion, End::None},
    {ATK::LowerAttack, ATK::ResistWeakening, Begin::None, End::AttackDown},
    {ATK::LowerDefence, ATK::ResistWeakening, Begin::None, End::DefenceDown},
    {ATK::Seal, ATK::ResistSeal, Begin::None, End::Seal},
    {ATK::Starve, ATK::ResistStarving, Begin::None, End::Starving},
    {ATK::Poison, ATK::ResistPoison, Begin::None, End::Poison},
};

int turnsOf(Begin state) {
    switch (state) {
        case Begin::Paralysis:
        case Begin::Bound: return 4;
        case Begin::Pinned:
        case Begin::Confusion: return 6;
        // None gives 0, so clearing the state through `addStateMoveBegin` also clears its counter.
        default: return 0;
    }
}

// The cast drops the fraction: 25 at 0.75 gives 18.
int scaled(int value, float factor) { return static_cast<int>(static_cast<float>(value) * factor); }

/// A percentage below 1 gives nothing, and takes nothing either.
int percentOf(int base, int percent) { return percent < 1 ? 0 : scaled(base, static_cast<float>(percent) / 100); }

}  // namespace

bool QvDGStatus::init(QvMMob* form) {
    mob = form;
    stateMoveEnd.clear();
    return true;
}

// Parameters.

void QvDGStatus::setParamExp(int experience) {
    // Experience can only raise the level. When the level stays the same nothing is rebuilt, so a
    // change of options alone needs its own call to `resetParam`.
    if (!mob || mob->getLevel(experience) <= level) return;
    level = mob->getLevel(experience);
    resetParam();
}

void QvDGStatus::resetParam() {
    if (!mob || level < 1) return;
    // Starting from an empty list keeps repeated resets from adding the same options twice. All
    // options must be in before anything below reads them.
    options.clear();
    for (const QvOOption& option : mob->options) QvOOption::pushOption(options, option);
    pushOption();
    // A regeneration that is already running keeps its countdown, since a state is not added
    // twice.
    if (getOption(ATK::Regeneration) > 0) addStateMoveEnd(End::Regeneration);
    resetAttackHit();

    maxHp = std::min(mob->getHp(level) + getOptionHP(), QvMMob::kMaxHp);
    maxHg = kBaseHunger + getOptionHG();
    atk = mob->getAtk(level) + getOptionAtk();
    def = mob->getDef(level) + getOptionDef();
    // Current values are only cut down to the new maxima, never filled up: with 40 of 40, a
    // maximum raised to 50 leaves 40.
    hp = std::min<int>(hp, maxHp);
    hg = std::min<int>(hg, maxHg);
}

// Call this only on a freshly built option list, because each active shape pushes another accuracy
// cost. Two shapes take 28 in all.
void QvDGStatus::resetAttackHit() {
    attackHit = {{1, 0}, {1, 1}};
    for (const AttackShape& shape : kAttackShapes) {
        if (getOption(shape.option) <= 0) continue;
        for (const Vec2 cell : shape.cells) _addAttackHit(attackHit, cell);
        QvOOption::pushOption(options, {ATK::Accuracy, kShapeAccuracy});
    }
}

void QvDGStatus::_addAttackHit(std::vector<Vec2>& cells, Vec2 cell) {
    if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
}

int QvDGStatus::getOptionHP() const {
    // The percentage applies to the mob's own value at this level, and the flat bonus comes after
    // it. A base of 80 with 25 percent and 5 flat gives 20 + 5 = 25 extra.
    return percentOf(mob ? mob->getHp(level) : 0, getOption(ATK::MaxHpPercent)) + getOption(ATK::MaxHp);
}

int QvDGStatus::getOptionHG() const {
    return percentOf(kBaseHunger, getOption(ATK::MaxHungerPercent)) + getOption(ATK::MaxHunger);
}

int QvDGStatus::getOptionAtk() const {
    return percentOf(mob ? mob->getAtk(level) : 0, getOption(ATK::AttackPercent)) + getOption(ATK::Attack);
}

int QvDGStatus::getOptionDef() const {
    return percentOf(mob ? mob->getDef(level) : 0, getOption(ATK::DefencePercent)) + getOption(ATK::Defence);
}

// The step is applied on reading, so `atk` itself stays unchanged and steps do not affect
// `getSummonAttack`.
int QvDGStatus::getAtk() const { return CombatRules::withStep(atk, getStateMoveEndValue(End::AttackStep)); }
int QvDGStatus::getDef() const { return CombatRules::withStep(def, getStateMoveEndValue(End::DefenceStep)); }
int QvDGStatus::getHit() const { return getOption(ATK::Accuracy) + kBaseHit; }
int QvDGStatus::getFree() const { return getOption(ATK::Evasion) + kBaseEvasion; }
int QvDGStatus::getCritical() const { return getOption(ATK::Critical) + kBaseCritical; }

int QvDGStatus::getSummonRate(const QvMSummon* summon) const {
    return std::min(getOption(ATK::SummonBonus) + summon->successRate, 100);
}

int QvDGStatus::getSummonAttack(const QvMSummon* summon) const {
    // An attack of 50 and a power of 20 give 15 + 20 = 35.
    return static_cast<int>(static_cast<float>(atk) * kSummonShare + static_cast<float>(summon->power));
}

int QvDGStatus::addHP(int amount) {
    const int gain = CombatRules::withBonus(amount, getOption(ATK::HealingBonus));
    hp = std::min<int>(hp + gain, maxHp);
    // Returns the gain before the cap: at 95 of 100, a gain of 20 fills up to 100 and still
    // returns 20.
    return gain;
}

int QvDGStatus::addHG(int amount) {
    const int gain = CombatRules::withBonus(amount, getOption(ATK::FoodBonus));
    hg = std::min<int>(hg + gain, maxHg);
    return gain;
}

int QvDGStatus::addSP(int amount) {
    const int gain = CombatRules::withBonus(amount, getOption(ATK::SpiritBonus));
    // Unlike hit points and hunger, this has no upper limit here.
    sp += gain;
    return gain;
}

void QvDGStatus::loseHP(int amount) { hp = std::max(hp - amount, 0); }

// Lasting effects.

StateMoveEnd* QvDGStatus::findState(End type) {
    // The pointer leads into the vector, so it must not be kept across adding or removing states.
    const auto found = std::ranges::find(stateMoveEnd, type, &StateMoveEnd::type);
    return found != stateMoveEnd.end() ? &*found : nullptr;
}

bool QvDGStatus::checkStateMoveEnd(End type) const {
    return std::ranges::count(stateMoveEnd, type, &StateMoveEnd::type) > 0;
}

int QvDGStatus::getStateMoveEndValue(End type) const {
    const auto found = std::ranges::find(stateMoveEnd, type, &StateMoveEnd::type);
    // Returns 0 for a missing state as well; use `checkStateMoveEnd` to tell the two apart.
    return found != stateMoveEnd.end() ? found->value.get() : 0;
}

void QvDGStatus::setStateMoveEndValue(End type, int value) {
    if (StateMoveEnd* state = findState(type)) state->value = value;
}

// The raising and lowering types share one stored step, so AttackDown and DefenceDown never appear
// in the list themselves. Those cases return true even when the step is already at its limit.
// Other states return false if present, and their remaining turns are not renewed.
bool QvDGStatus::addStateMoveEnd(End type) {
    switch (type) {
        case End::AttackStep: changeStep(End::AttackStep, +1); return true;
        case End::AttackDown: changeStep(End::AttackStep, -1); return true;
        case End::DefenceStep: changeStep(End::DefenceStep, +1); return true;
        case End::DefenceDown: changeStep(End::DefenceStep, -1); return true;
        default:
            if (checkStateMoveEnd(type)) return false;
            stateMoveEnd.push_back({type, _getStateTurn(type), 0});
            return true;
    }
}

void QvDGStatus::changeStep(End step, int change) {
    // Steps stay within -2 and 2. A missing step counts as 0, so a new entry starts at 1 or -1,
    // and one that returns to 0 is removed. An existing entry keeps its turn count.
    const int value = std::clamp(getStateMoveEndValue(step) + change, -kMaxStep, kMaxStep);
    if (!checkStateMoveEnd(step)) {
        stateMoveEnd.push_back({step, _getStateTurn(step), value});
    } else if (value == 0) {
        removeStateMoveEnd(step);
    } else {
        setStateMoveEndValue(step, value);
    }
}

int QvDGStatus::_getStateTurn(End type) const {
    switch (type) {
        // The option lengthens the interval: a value of 2 makes it 6 turns.
        case End::HungerTick: return getOption(ATK::SlowHunger) + 4;
        case End::SpiritTick: return 4;
        case End::Poison: return 5;
        case End::Regeneration: return 7;
        default: return 1;
    }
}

// Returns true when the count runs out, and then starts it again. Poison with 5 turns gives false
// four times and true on the fifth call. The state stays in the list, so ending it needs
// `removeStateMoveEnd`.
bool QvDGStatus::countdownStateMoveEnd(End type) {
    StateMoveEnd* state = findState(type);
    if (!state || --state->turn >= 1) return false;
    state->turn = _getStateTurn(type);
    return true;
}

void QvDGStatus::removeStateMoveEnd(End type) {
    std::erase_if(stateMoveEnd, [type](const StateMoveEnd& state) { return state.type == type; });
}

// The state that acts when an action begins.

void QvDGStatus::addStateMoveBegin(Begin type) {
    // Only one such state is held at a time; a new one replaces the old one and its remaining
    // turns.
    stateMoveBegin = type;
    stateMoveBeginTurn = turnsOf(type);
}

void QvDGStatus::countdownStateMoveBegin() {
    if (stateMoveBegin != Begin::None && --stateMoveBeginTurn <= 0) addStateMoveBegin(Begin::None);
}

void QvDGStatus::cureStateMoveBegin(Begin type) {
    // The leftover turn count does no harm: it is ignored under None and overwritten by the next
    // state.
    if (stateMoveBegin == type) stateMoveBegin = Begin::None;
}

// Cures and inflictions.

void QvDGStatus::removeAllState() {
    stateMoveBegin = Begin::None;
    for (const End ailment : {End::Poison, End::Seal, End::Starving}) removeStateMoveEnd(ailment);
    for (const End step : {End::AttackStep, End::DefenceStep}) {
        // Only lowered steps are removed; raised ones, regeneration and the ticks stay.
        if (getStateMoveEndValue(step) < 0) removeStateMoveEnd(step);
    }
}

void QvDGStatus::healAll() {
    hp = maxHp;
    removeAllState();
}

bool QvDGStatus::checkExecOption(const QvOOption& option, ATK resistance) const {
    // An option of 30 against a resistance of 10 succeeds on rolls 1 to 20. Negative resistance
    // counts as 0, and one as high as the option blocks it completely.
    return option.value >= 1 && rng::between(1, 100) <= option.value - std::max(getOption(resistance), 0);
}

bool QvDGStatus::setDamageOption(const QvOOption& option) {
    const Infliction* rule = std::ranges::find(kInflictions, option.attackKey(), &Infliction::option);
    if (rule == std::end(kInflictions) || !checkExecOption(option, rule->resistance)) return false;
    // A lasting state may be refused as already present, whereas a beginning state replaces the
    // current one and so reports true.
    if (rule->end != End::None) return addStateMoveEnd(rule->end);
    addStateMoveBegin(rule->begin);
    return true;
}

void QvDGStatus::setDamageOption(const std::vector<QvOOption>& attackOptions) {
    // Each option gets its own roll. If several beginning states succeed, the last one stays.
    for (const QvOOption& option : attackOptions) setDamageOption(option);
}

void QvDGStatus::applyOptionITEM(const QvOOption& option) {
    // Must come before the switch, since the key is read as an item key only for this type.
    if (option.type != QvOOption::OptionType::Item) return;
    switch (option.itemKey()) {
        case ITEM::Heal: addHP(option.value); break;
        case ITEM::Feed: addHG(option.value); break;
        case ITEM::Spirit: addSP(option.value); break;
        case ITEM::CureAll: removeAllState(); break;
        case ITEM::CureParalysis: cureStateMoveBegin(Begin::Paralysis); break;
        case ITEM::CureBinding: cureStateMoveBegin(Begin::Bound); break;
        case ITEM::CureConfusion: cureStateMoveBegin(Begin::Confusion); break;
        case ITEM::CureSeal: removeStateMoveEnd(End::Seal); break;
        case ITEM::CurePoison: removeStateMoveEnd(End::Poison); break;
        case ITEM::AttackUp: addStateMoveEnd(End::AttackStep); break;
        case ITEM::DefenceUp: addStateMoveEnd(End::DefenceStep); break;
        case ITEM::AttackDown: addStateMoveEnd(End::AttackDown); break;
        case ITEM::DefenceDown: addStateMoveEnd(End::DefenceDown); break;
        case ITEM::Repair: applyEquip(option); break;
        case ITEM::RevealTraps:
            // Acts on the whole floor through the character manager, not on this character.
            if (option.value >= 1) DungeonScene::getCharManager()->startTrapVisibleAll();
            break;
    }
}

// Damage.

int QvDGStatus::getDamageElement(const QvDGAttack* attack, int power) const {
    return CombatRules::elementalPower(power, attack->options, options);
}

QvDGDamage* QvDGStatus::createDamage(QvDGAttack* attack, int hitCount) const {
    QvDGDamage* damage = make<QvDGDamage>();
    damage->attack = attack;
    damage->hitCount = hitCount;

    const QvDGStatus& attacker = *attack->attacker;
    // A hit rate other than 0 on the attack replaces the chance worked out from accuracy and
    // evasion.
    const int chance =
        attack->hitRate != 0 ? attack->hitRate.get() : CombatRules::hitChance(attacker.getHit() - getFree(), hitCount);
    // The one roll decides both: a high one misses, a low one is critical.
    const int roll = rng::between(0, 100);
    // The roll runs from 0 to 100, so a chance of 100 never misses and a chance of 90 misses on 91
    // to 100.
    if (roll > chance) {
        damage->result = QvDGDamage::Result::Miss;
        return damage;
    }

    // With the base value of 3 and no options, rolls 0, 1 and 2 are critical. Misses have already
    // returned, so a critical roll has to lie within the hit chance too.
    const bool critical = roll < attacker.getCritical() - getOption(ATK::ResistCritical);
    const int power = getDamageElement(attack, attack->power);
    // A critical hit ignores defence. Power 40 against defence 15 gives 44 when critical and 25
    // otherwise; with a hit count of 1 these become 33 and 18.
    int amount = std::max(critical ? scaled(power, kCriticalFactor) : power - getDef(), 0);
    if (hitCount == 1) amount = scaled(amount, kGrazeFactor);
    damage->result = critical ? QvDGDamage::Result::Critical : QvDGDamage::Result::Hit;
    // The extra 1 to 3 comes after the floor at 0, so even a hit that defence fully absorbs takes
    // at least 1.
    damage->amount = amount + rng::between(1, 3);
    return damage;
}
