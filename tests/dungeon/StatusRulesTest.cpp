/*
 * Checks the arithmetic of characters and combat without a floor: parameters from level and
 * options, steps and states, resistances, hit chances, elements and delayed actions. Most tests
 * build a character with chosen options, call one rule and compare with numbers worked out by
 * hand; the fractions in them also fix the rounding. Where a rule rolls, loadDice sets the next
 * roll for a given range, so it must be called again before each roll and with the range that the
 * rule uses.
 */
#include <gmock/gmock.h>

#include <map>

#include "Dice.h"
#include "data/master/QvMSummon.h"
#include "dungeon/actors/CombatRules.h"
#include "dungeon/actors/QvDGAttack.h"
#include "dungeon/actors/QvDGChar.h"
#include "dungeon/actors/QvDGTrap.h"
#include "support/GameTest.h"

namespace {

using OptionKey::ATK;
using OptionKey::ITEM;
using Begin = StateMoveBeginType;
using End = StateMoveEndType;
using Options = std::vector<QvOOption>;
using Result = QvDGDamage::Result;
using testing::ElementsAre;

class StatusRules : public GameTest {
protected:
    /// At level 10, with 150 hit points, 64 attack and 36 defence before the options.
    static RefPtr<QvDGChar> character(const Options& options = {}, int baseHp = 500) {
        // Options go into the master record before the character is built from it. Healing comes
        // last, because the maximum is known only after the experience has set the level.
        QvMMob* mob = readRecord<QvMMob>(json::parse(R"({"i": 1, "e": 30, "a": 350, "d": 235})").get());
        mob->baseHp = baseHp;
        mob->options = options;
        QvDGChar* made = makeInit<QvDGChar>(mob);
        made->setParamExp(mob->getExp(10));
        made->healAll();
        return made;
    }
};

TEST_F(StatusRules, ParametersFollowFromLevelAndOptions) {
    const auto plain = character();
    EXPECT_THAT((std::vector<int>{plain->level, plain->maxHp, plain->maxHg, plain->atk, plain->def}),
                ElementsAre(10, 150, 100, 64, 36));

    const auto rich = character({{ATK::MaxHp, 7},
                                 {ATK::MaxHpPercent, 25},
                                 {ATK::MaxHunger, 5},
                                 {ATK::MaxHungerPercent, 50},
                                 {ATK::Attack, 2},
                                 {ATK::Attack, 3},
                                 {ATK::AttackPercent, 10},
                                 {ATK::Defence, -4},
                                 {ATK::DefencePercent, -50}});
    // Percentages apply to the base and fixed amounts are added after: 150 * 1.25 + 7 = 194.5
    // gives 194, and 64 * 1.1 + 2 + 3 = 75.4 gives 75. The negative percentage is ignored, so
    // defence is 36 - 4 = 32 and not 14.
    EXPECT_THAT((std::vector<int>{rich->maxHp, rich->maxHg, rich->atk, rich->def}), ElementsAre(194, 155, 75, 32));
    // The maximum is capped at 999.
    EXPECT_EQ(character({{ATK::MaxHpPercent, 20}}, 3000)->maxHp, 999);

    // Less experience does not take a level back.
    plain->setParamExp(0);
    EXPECT_EQ(plain->level, 10);
}

TEST_F(StatusRules, GainsCarryTheirBonusAndStopAtTheMaximum) {
    const auto fairy = character({{ATK::HealingBonus, 50}, {ATK::FoodBonus, 25}, {ATK::SpiritBonus, 10}});
    fairy->hp = 140;
    // The return value is the full gain, 15 * 1.5 = 22.5 cut to 22, although only 10 fit below the
    // maximum.
    EXPECT_EQ(fairy->addHP(15), 22);
    EXPECT_EQ(fairy->hp, 150);
    EXPECT_EQ(fairy->addHG(50), 62);
    // Equal to the gain, since healAll leaves this count at 0.
    EXPECT_EQ(fairy->hg, 62);
    EXPECT_EQ(fairy->addSP(1000), 1100);
}

TEST_F(StatusRules, ASummonTakesAShareOfTheAttackWithoutItsStep) {
    const auto fairy = character({{ATK::SummonBonus, 20}});
    // Present only to show that it has no influence on the summon's attack.
    fairy->addStateMoveEnd(End::AttackStep);
    QvMSummon summon;
    summon.power = 35;
    summon.successRate = 75;
    EXPECT_EQ(fairy->getSummonAttack(&summon), 54);
    // The bonus is added in points: 75 + 20 = 95, while 90 + 20 stops at 100.
    EXPECT_EQ(fairy->getSummonRate(&summon), 95);
    summon.successRate = 90;
    EXPECT_EQ(fairy->getSummonRate(&summon), 100);
}

TEST_F(StatusRules, AttackShapesAddCellsAndCostAccuracy) {
    const auto fairy = character({{ATK::FanReach, 1}, {ATK::LongReach, 1}});
    // The first two offsets are the plain reach. The longer reach adds the same pair one cell
    // further on, and the fan adds a cell on both sides of that row.
    EXPECT_THAT(fairy->attackHit, ElementsAre(Vec2(1, 0), Vec2(1, 1), Vec2(2, 0), Vec2(2, 1), Vec2(2, -1), Vec2(2, 2)));
    fairy->resetParam();
    EXPECT_EQ(fairy->getHit(), 72);

    const auto plain = character();
    plain->mapPosition = {10, 10};
    // The cells border a block of two by two with mapPosition at its low corner. From (10, 10) the
    // block ends at 11, so RIGHT_DOWN strikes at x 12 while LEFT_UP strikes at x 9.
    EXPECT_THAT(plain->getAttackHit(QvDGChar::RIGHT_DOWN), ElementsAre(Vec2(12, 10), Vec2(12, 11)));
    EXPECT_THAT(plain->getAttackHit(QvDGChar::LEFT_UP), ElementsAre(Vec2(9, 10), Vec2(9, 11)));
    EXPECT_THAT(plain->getAttackHit(QvDGChar::LEFT_DOWN), ElementsAre(Vec2(10, 12), Vec2(11, 12)));
    EXPECT_THAT(plain->getAttackHit(QvDGChar::RIGHT_UP), ElementsAre(Vec2(10, 9), Vec2(11, 9)));
}

TEST_F(StatusRules, StepsStackToTwoAndVanishAtZero) {
    const auto fairy = character();
    fairy->atk = 40;
    std::vector<int> attacks;
    for (const End change : {End::AttackStep, End::AttackStep, End::AttackStep, End::AttackDown, End::AttackDown,
                             End::AttackDown, End::AttackDown, End::AttackDown}) {
        // Reports success even where the step is already at its limit and nothing changes.
        EXPECT_TRUE(fairy->addStateMoveEnd(change));
        attacks.push_back(fairy->getAtk());
        // Rises and falls share one state with a signed value, so a fall first takes back a rise.
        // At zero the state is removed.
        EXPECT_EQ(fairy->checkStateMoveEnd(End::AttackStep), attacks.back() != 40);
    }
    // A rise is worth half of 40 and a fall three tenths, with at most two either way: 80 at the
    // top and 16 at the bottom.
    EXPECT_THAT(attacks, ElementsAre(60, 80, 80, 60, 40, 28, 16, 16));
    // 7 * 0.7 = 4.9 is rounded and not cut off.
    EXPECT_EQ(CombatRules::withStep(7, -1), 5);
}

TEST_F(StatusRules, EachInflictionIsRolledAgainstItsOwnResistance) {
    const struct {
        ATK option, resistance;
        Begin begin;
        int turns;
        End end;
    } cases[] = {
        {ATK::Paralyse, ATK::ResistParalysis, Begin::Paralysis, 4, End::None},
        {ATK::Pin, ATK::ResistPinning, Begin::Pinned, 6, End::None},
        {ATK::Bind, ATK::ResistBinding, Begin::Bound, 4, End::None},
        {ATK::Confuse, ATK::ResistConfusion, Begin::Confusion, 6, End::None},
        {ATK::LowerAttack, ATK::ResistWeakening, Begin::None, 0, End::AttackStep},
        {ATK::LowerDefence, ATK::ResistWeakening, Begin::None, 0, End::DefenceStep},
        {ATK::Seal, ATK::ResistSeal, Begin::None, 0, End::Seal},
        {ATK::Starve, ATK::ResistStarving, Begin::None, 0, End::Starving},
        {ATK::Poison, ATK::ResistPoison, Begin::None, 0, End::Poison},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.option));
        // A new character for each row, so that no state from the row before can block or feign
        // this one.
        const auto fairy = character({{row.resistance, 30}});
        // The resistance is subtracted from the chance: 80 - 30 = 50, so 51 fails and 50 succeeds.
        loadDice(51, 1, 100);
        EXPECT_FALSE(fairy->setDamageOption({row.option, 80}));
        loadDice(50, 1, 100);
        EXPECT_TRUE(fairy->setDamageOption({row.option, 80}));
        EXPECT_EQ(fairy->stateMoveBegin, row.begin);
        EXPECT_EQ(fairy->stateMoveBeginTurn, row.turns);
        // For states that act at the beginning of a move the end list has to stay untouched.
        EXPECT_EQ(fairy->checkStateMoveEnd(row.end), row.end != End::None);
    }

    const auto fairy = character({{ATK::ResistSeal, -50}});
    EXPECT_TRUE(fairy->setDamageOption({ATK::Poison, 100}));
    // Fails despite the full chance, because the poison is already there.
    EXPECT_FALSE(fairy->setDamageOption({ATK::Poison, 100}));
    EXPECT_FALSE(fairy->setDamageOption({ATK::InflictSpare, 100}));
    // If -50 were subtracted, the chance would be 60 and a roll of 11 would succeed.
    loadDice(11, 1, 100);
    EXPECT_FALSE(fairy->setDamageOption({ATK::Seal, 10})) << "a negative resistance counts as none";
}

TEST_F(StatusRules, ItemsCureOnlyWhatTheyName) {
    const auto fairy = character();
    fairy->addStateMoveBegin(Begin::Bound);
    for (const End state : {End::Poison, End::Seal, End::Starving, End::AttackStep, End::DefenceDown}) {
        fairy->addStateMoveEnd(state);
    }
    // The character is bound and not paralysed, so this cure must do nothing.
    fairy->applyOptionITEM({ITEM::CureParalysis, 1});
    // The same number passed as a plain integer names no item option and is ignored.
    fairy->applyOptionITEM({static_cast<int>(ITEM::CureAll), 1});  // Of no table.
    fairy->applyOptionITEM({ITEM::CureSeal, 1});
    EXPECT_EQ(fairy->stateMoveBegin, Begin::Bound);
    EXPECT_FALSE(fairy->checkStateMoveEnd(End::Seal));
    EXPECT_TRUE(fairy->checkStateMoveEnd(End::Poison));

    fairy->applyOptionITEM({ITEM::CureAll, 1});
    EXPECT_EQ(fairy->stateMoveBegin, Begin::None);
    // Curing everything removes the harmful states, including the lowered defence, but leaves the
    // raised attack.
    ASSERT_EQ(fairy->stateMoveEnd.size(), 1u);
    EXPECT_EQ(fairy->getStateMoveEndValue(End::AttackStep), 1);
}

TEST_F(StatusRules, PoisonAndRegenerationKeepTheirPeriods) {
    const auto fairy = character({{ATK::Regeneration, 3}});
    fairy->addStateMoveEnd(End::Poison);
    std::map<int, int> changes;
    for (int turn = 1; turn <= 18; ++turn) {
        const int before = fairy->hp;
        fairy->charTurnEnd();
        // Only turns with a change are noted, so the map shows amounts and periods together.
        if (fairy->hp != before) changes[turn] = fairy->hp - before;
    }
    // Regeneration counts only from the turn of the first wound.
    EXPECT_EQ(changes, (std::map<int, int>{{5, -5}, {10, -5}, {11, 3}, {15, -5}, {18, 3}}));
}

TEST(CombatRules, HitChanceGrowsWithTheCellsCovered) {
    // Two cells leave the margin as it is, one lowers it and more raise it. The result is not
    // capped, as 106 shows.
    const int cases[][3] = {{90, 1, 57}, {90, 2, 90}, {90, 3, 96}, {90, 4, 106}, {20, 4, 25}, {26, 2, 26}};
    for (const auto& [margin, cells, chance] : cases) EXPECT_EQ(CombatRules::hitChance(margin, cells), chance);
}

TEST(CombatRules, ElementsCutsAndWardsScaleThePower) {
    const struct {
        Options attack, target;
        // The expected power for a base of 200. An element that beats the target's adds both
        // values, 200 + 30 + 20; one that is beaten loses its own, 200 - 30; with both at once the
        // sums combine to 220. Piercing lowers the cut, 40 - 15 = 25 percent, but adds nothing
        // without one, and a cut beyond 100 stops at 0. Of several keys, one that matches the ward
        // is enough.
        int power;
    } cases[] = {
        {{{ATK::Fire, 30}}, {{ATK::Wood, 20}}, 250},
        {{{ATK::Water, 30}}, {{ATK::Fire, 20}}, 250},
        {{{ATK::Thunder, 30}}, {{ATK::Water, 20}}, 250},
        {{{ATK::Earth, 30}}, {{ATK::Thunder, 20}}, 250},
        {{{ATK::Wood, 30}}, {{ATK::Earth, 20}}, 250},
        {{{ATK::Fire, 30}}, {{ATK::Water, 20}}, 170},
        {{{ATK::Fire, 30}}, {{ATK::Fire, 20}, {ATK::Thunder, 20}}, 200},
        {{{ATK::Fire, 30}, {ATK::Earth, 30}}, {{ATK::Wood, 20}}, 220},
        {{{ATK::Pierce, 15}}, {{ATK::DamageCut, 40}}, 150},
        {{{ATK::Pierce, 15}}, {}, 200},
        {{}, {{ATK::DamageCut, 140}}, 0},
        {{{ATK::WardKey, 2}, {ATK::Fire, 30}}, {{ATK::Ward, 3}, {ATK::Wood, 20}}, 30},
        {{{ATK::WardKey, 2}, {ATK::WardKey, 3}, {ATK::Fire, 30}}, {{ATK::Ward, 3}, {ATK::Wood, 20}}, 250},
    };
    for (const auto& row : cases) {
        // The reference points into the array, so the difference of addresses is the row's index.
        EXPECT_EQ(CombatRules::elementalPower(200, row.attack, row.target), row.power) << "row " << &row - cases;
    }
}

TEST_F(StatusRules, OneRollDecidesMissHitAndCritical) {
    const struct {
        int roll, power, defence, cells, hitRate, criticalResistance;
        Result result;
        // The amount before the random part. Two cells deal 20 - 8 = 12 and a single one three
        // quarters of it, 9. A critical hit ignores defence and adds a tenth, 33, while a plain
        // hit against 50 stops at 0.
        int beforeSpread;
    } cases[] = {
        {90, 20, 8, 2, 0, 0, Result::Hit, 12},      {91, 20, 8, 2, 0, 0, Result::Miss, 0},
        {57, 20, 8, 1, 0, 0, Result::Hit, 9},       {58, 20, 8, 1, 0, 0, Result::Miss, 0},
        {100, 20, 8, 4, 0, 0, Result::Hit, 12},     {76, 20, 8, 4, 75, 0, Result::Miss, 0},
        {2, 30, 50, 2, 0, 0, Result::Critical, 33}, {3, 30, 50, 2, 0, 0, Result::Hit, 0},
        {0, 30, 50, 2, 0, 3, Result::Hit, 0},
    };
    const auto attacker = character();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const auto target = character({{ATK::ResistCritical, row.criticalResistance}});
        target->def = row.defence;
        QvDGAttack* attack = QvDGAttack::create(attacker);
        attack->power = row.power;
        attack->hitRate = row.hitRate;
        // Rehearses the rolls: the first is discarded as the deciding one, and the next gives the
        // spread that createDamage will draw after the same loading. This holds as long as the
        // rule rolls in this order and with these ranges; a miss draws no spread.
        loadDice(row.roll, 0, 100);
        rng::between(0, 100);
        const int spread = row.result == Result::Miss ? 0 : rng::between(1, 3);

        loadDice(row.roll, 0, 100);
        const QvDGDamage* damage = target->createDamage(attack, row.cells);
        EXPECT_EQ(damage->result, row.result);
        EXPECT_EQ(damage->amount, row.beforeSpread + spread);
    }
}

TEST_F(StatusRules, DelayedActionsCountFramesOneAfterTheOther) {
    const RefPtr<QvDGObject> node = QvDGObject::create();
    std::vector<int> ranAt;
    int frame = 0;
    const auto note = [&] { ranAt.push_back(frame); };
    // Queued actions wait for one another. 0.1 seconds are 6 frames and each later action starts
    // counting a frame after the last, so the second runs at 6 + 1 + 6 = 13. A delay of 0 still
    // takes one frame, giving 15.
    node->setDelayAction(0.1f, [&] {
        note();
        // Added while the queue is running, it goes to the end: 15 + 1 + 42 = 58.
        node->setDelayAction(0.7f, note);
    });
    node->setDelayAction(0.1f, note);
    node->setDelayAction(0, note);
    // The elapsed time is 0, so calls are what counts and not seconds.
    for (frame = 1; frame < 100; ++frame) node->update(0);
    EXPECT_THAT(ranAt, ElementsAre(6, 13, 15, 58));
}

}  // namespace
