/*
 * Places enemies described by JSON members around the player, lets turns pass by waiting, striking
 * or stepping, and reads the outcome from positions, hit points, states, sounds and the message
 * log. Log counts run on through a whole test, so a later check expects the sum so far or compares
 * with a count taken before. Where a test goes through several cases, it removes each enemy before
 * the next one is spawned.
 */
#include "ActorTest.h"

#include "dungeon/actors/DungeonSound.h"

namespace {

using testing::ElementsAre;

class Enemy : public ActorTest {
protected:
    static void remove(QvDGCharEnemy& gone) { actors().dieEnemy(&gone); }
    // An attack leaves either the damage message or the one for a dodge. Counting both keeps the
    // result independent of whether the player evades.
    static int attacksOnMe() { return logged("對 小燈") + logged("小燈 輕巧地閃開了！"); }
    static int distanceOf(const QvDGNode& node) { return DungeonChar::getDistance(node.mapPosition, me().mapPosition); }
};

TEST_F(Enemy, TheModeDecidesWhetherItMovesAttacksAndCanBeHurt) {
    const struct {
        int mode, distanceFromFour, attacks;
        // The distant enemy starts four cells away, so after one turn 3 means it approached, 5
        // that it fled and 4 that it stayed. Mode 3 flees from afar yet attacks from the next
        // cell, and only mode 0 cannot be hurt.
        bool hurt;
    } cases[] = {{0, 4, 0, false}, {1, 3, 1, true}, {2, 3, 1, true}, {3, 5, 1, true}, {4, 4, 1, true},
                 {5, 4, 0, true},  {6, 3, 1, true}, {9, 4, 0, true}, {7, 3, 1, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mode);
        const std::string members = Qv::format(R"("m": %d, "e": 90000)", row.mode);
        QvDGCharEnemy& distant = spawn({9, 5}, members);
        wait();
        EXPECT_EQ(distanceOf(distant), row.distanceFromFour);
        // An enemy left here could reach the player and add its attacks to the count for the near
        // one.
        remove(distant);

        QvDGCharEnemy& near = spawn(kInFront, members);
        const int before = attacksOnMe();
        strike();
        EXPECT_EQ(attacksOnMe() - before, row.attacks);
        EXPECT_EQ(near.hp < near.maxHp, row.hurt);
        remove(near);
    }
}

TEST_F(Enemy, AFixedOneAttacksOnlyWhereItLooksAndAHesitantOneStaysOnATie) {
    // In the table above mode 9 made no attack from kInFront. Here it makes one, so its place
    // relative to the player decides.
    spawn({5, 3}, R"("m": 9)");
    // Mode 6 came closer from (9, 5) in the table above, but from (9, 9) both axes are equally far
    // and it stays.
    const QvDGCharEnemy& hesitant = spawn({9, 9}, R"("m": 6)");
    wait();
    EXPECT_EQ(attacksOnMe(), 1);
    EXPECT_EQ(hesitant.mapPosition, Vec2(9, 9));
}

TEST_F(Enemy, StatesHoldItForAllButTheirLastTurn) {
    QvDGCharEnemy& paralysed = spawn(kInFront);
    paralysed.addStateMoveBegin(StateMoveBeginType::Paralysis);
    QvDGCharEnemy& pinned = spawn({5, 9});
    pinned.addStateMoveBegin(StateMoveBeginType::Pinned);
    // Paralysis holds in turns 1 to 3, with one message each, and the attacks follow in turns 4
    // and 5. Pinning still holds in turn 5 and the step comes in turn 6.
    wait(3);
    EXPECT_EQ(logged("處於 麻痹 狀態，無法移動！"), 3);
    EXPECT_EQ(attacksOnMe(), 0);
    wait(2);
    EXPECT_EQ(attacksOnMe(), 2);
    EXPECT_EQ(pinned.mapPosition, Vec2(5, 9));
    wait();
    EXPECT_EQ(pinned.mapPosition, Vec2(5, 8));
}

TEST_F(Enemy, AHitMakesItChaseButACriticalOneDoesNot) {
    const QvDGCharEnemy& target = hideEnemy(kInFront, R"("e": 90000, "o": {"am": "%s 叫了一聲"})");
    QvOOption::pushOption(me().options, {ATK::Critical, 200});
    strike();
    EXPECT_EQ(heard(DungeonSound::Critical), 1);
    EXPECT_EQ(target.chaseTarget, nullptr);
    EXPECT_EQ(target.sprite->getOpacity(), 255);

    // Takes back the 200 pushed before, so the second strike is an ordinary one and must set the
    // chase target. The cry is logged for both strikes, hence the count of 2.
    QvOOption::pushOption(me().options, {ATK::Critical, -200});
    strike();
    EXPECT_EQ(target.chaseTarget, &me());
    EXPECT_EQ(logged(target.name + " 叫了一聲"), 2);
}

TEST_F(Enemy, OneThatGotItsTargetInTheDarkAppearsWhenFirstLit) {
    QvDGCharEnemy& lurker = hideEnemy({9, 5}, R"("m": 4, "o": {"sw": [{"t": 1, "k": 3}], "sm": "%s 出現了"})");
    lurker.setTarget(&me());
    wait();
    // Having a target is not enough to show it; the opacity changes only once the player's steps
    // bring light to its cell.
    EXPECT_EQ(lurker.sprite->getOpacity(), 0);
    step(QvDGChar::LEFT_UP);
    step(QvDGChar::LEFT_UP);
    EXPECT_EQ(lurker.sprite->getOpacity(), 255);
    EXPECT_EQ(logged("出現了"), 1);
}

TEST_F(Enemy, ItLeavesWhenItsTurnsRunOut) {
    QvDGCharEnemy& visitor = spawn({9, 9}, R"("m": 5, "d": [{"p": 101, "k": 101}], "o": {"t": 3})");
    // Of its three turns one is left after two waits, which is what its label shows. The third
    // wait sends it away, and the extra 0.7 seconds let it disappear before its parent is checked.
    wait(2);
    EXPECT_EQ(findAll<Label>(&visitor).at(0)->getText(), "1");
    wait();
    runSeconds(0.7f);
    EXPECT_EQ(visitor.getParent(), nullptr);
    EXPECT_EQ(logged(visitor.name + " 逃走了！"), 1);
    // Its drop entry stays unused, since leaving is not a death by the player's hand.
    EXPECT_TRUE(itemsOnFloor().empty());
}

TEST_F(Enemy, OneThatLeavesInMidStepOrOnBeingHitStaysGone) {
    QvDGCharEnemy& walker = spawn({5, 9}, R"("o": {"sw": [{"t": 11, "k": 1}]})");
    // Only begins the step, so the switch below takes effect while the turn is still running.
    // awaitTurn then has to finish with an enemy that is already leaving.
    startStep(QvDGChar::RIGHT_UP);
    walker.actionSwitch(11);
    awaitTurn();
    EXPECT_EQ(walker.actionState, ActionState::Escaped);

    // The step has moved the player, so the cell to strike is now (7, 4).
    const QvDGCharEnemy& shy = hideEnemy({7, 4}, R"("e": 90000, "o": {"sw": [{"t": 1, "k": 1}]})");
    strike();
    wait(3);
    EXPECT_EQ(walker.actionState, ActionState::Dead);
    EXPECT_EQ(shy.actionState, ActionState::Dead);
}

// Extra attacks.

TEST_F(Enemy, AnExtraAttackNeedsItsWoundsAndItsReach) {
    QvDGCharEnemy& caster = spawn({9, 5});
    // With a maximum of 100 the hit points read as percentages: at a threshold of 50, 51 is too
    // healthy and 50 is just wounded enough.
    caster.maxHp = 100;
    const struct {
        int hp, threshold, kind, value;
        bool usable;
    } cases[] = {{51, 50, 2, 0, false},   {50, 50, 2, 0, true},      {100, 100, 1, 11, false},
                 {100, 100, 1, 12, true}, {100, 100, 1, 999, false}, {100, 100, 3, 0, false}};
    for (const auto& row : cases) {
        caster.hp = row.hp;
        EXPECT_EQ(caster.checkExtraAttack({row.threshold, 100, row.kind, row.value}), row.usable) << &row - cases;
    }
}

TEST_F(Enemy, ARoomWideAttackAndASummonSpareTheOtherEnemies) {
    const QvDGCharEnemy& bystander = spawn({9, 7}, R"("m": 5)");
    const QvDGCharEnemy& stomper = spawn({2, 9}, R"("a": [{"t": 100, "p": 101, "k": 2, "v": 100}])");
    spawn({9, 5}, R"("a": [{"t": 100, "p": 101, "k": 1, "v": 12}])");
    wait(3);
    // Two attacks in each of three turns; the bystander in mode 5 makes none.
    EXPECT_EQ(attacksOnMe(), 6);
    EXPECT_EQ(logged("招魂了 濁浪 ！"), 3);
    // An upper bound, because it counts a single stomp with its extra 100; further hits may only
    // lower the hit points more.
    EXPECT_LE(me().hp, me().maxHp - (stomper.atk + 100 - me().def));
    EXPECT_EQ(bystander.hp, bystander.maxHp);
    EXPECT_EQ(stomper.mapPosition, Vec2(2, 9));
}

// Death.

TEST_F(Enemy, AKillGivesExperienceAndADrop) {
    me().mobRecord->levelLimit = 200;
    // Two points short of the next level. The 13 gained fill those two and leave 11, well under
    // the 97 for the level after, so the level rises by exactly one.
    me().mobRecord->experience = me().mob->getExp(me().level + 1) - 2;
    // Low on purpose: the full hit points checked below can then only come from the new level.
    me().hp = 10;
    const int level = me().level;
    QvOOption::pushOption(me().options, {ATK::ExperienceBonus, 50});
    me().mob->options.emplace_back(ATK::DropBonus, 100);  // The new level works the options out afresh.
    // At level 5 the next level is 97 away.
    QvDGCharEnemy& victim = spawn(kInFront, R"("e": 200, "d": [{"p": 1, "k": 201}], "o": {"dm": "%s 散了"})");
    strike();
    EXPECT_EQ(logged("打倒了" + victim.name + " ！獲得了13 的經驗！"), 1);
    EXPECT_EQ(logged("小燈 等級提升了！"), 1);
    EXPECT_EQ(logged(victim.name + " 散了"), 1);
    EXPECT_EQ(me().level, level + 1);
    EXPECT_EQ(me().hp, me().maxHp);
    EXPECT_EQ(victim.getParent(), nullptr);
    EXPECT_THAT(itemsOnFloor(), ElementsAre(201));
}

TEST_F(Enemy, NeitherTheLevelLimitNorPoisonGivesExperience) {
    const int experience = me().mobRecord->experience;
    spawn(kInFront, R"("e": 200)");
    strike();
    EXPECT_EQ(logged("打倒了"), 1);
    EXPECT_EQ(logged("經驗"), 0);

    // With the limit raised, experience could be gained again, so only the poison explains that
    // none is.
    me().mobRecord->levelLimit = 200;
    QvDGCharEnemy& sick = spawn(kInFront, R"("e": 200)");
    poisonFatally(sick);
    wait(2);
    EXPECT_EQ(sick.getParent(), nullptr);
    EXPECT_EQ(me().mobRecord->experience, experience);
}

TEST_F(Enemy, ItChangesFormOrRecordInsteadOfDying) {
    // The record must be in the dungeon before the second strike looks for number 7. Its own
    // change leads to 9999, which does not exist.
    floor().dungeon->addEnemy(
        enemyRecord(R"("n": 7, "i": 103, "m": 5, "e": 200, "o": {"da": [{"t": 3, "k": 103, "v": 9999}]})"));
    // The first strike turns 101 into 102, as the entry for 104 yields nothing. The second finds
    // the entry for 102 and takes record 7, which is mob 103 at level 5. The third finds only the
    // unknown 9999 and kills.
    QvDGCharEnemy& shifter = spawn(kInFront, R"("m": 5, "o": {"sm": "%s 變身", "sw": [{"t": 2, "k": 3}], "da": [
        {"t": 2, "k": 1}, {"t": 3, "k": 101, "v": 104}, {"t": 3, "k": 101, "v": 102}, {"t": 4, "k": 102, "v": 7}]})");
    strike();
    EXPECT_EQ(shifter.mob->id, 102);
    EXPECT_EQ(shifter.hp, shifter.maxHp);
    EXPECT_EQ(logged(QvDMaster::findMob(102)->name + " 變身"), 1);

    strike();
    EXPECT_EQ(shifter.mob->id, 103);
    EXPECT_EQ(shifter.level, 5);
    EXPECT_EQ(logged("打倒了"), 0);

    strike();
    EXPECT_EQ(shifter.getParent(), nullptr) << "an unknown form means the ordinary death";
}

TEST_F(Enemy, TheTurnWaitsForAChangeOfFormThatPoisonCauses) {
    // One enemy stands next to the player and one further off, since the wait must cover the
    // change of form in both cases.
    for (const Vec2 cell : {kInFront, Vec2(5, 9)}) {
        QvDGCharEnemy& shifter = spawn(cell, R"("o": {"da": [{"t": 3, "k": 101, "v": 102}]})");
        poisonFatally(shifter);
        wait();
        EXPECT_EQ(shifter.name, QvDMaster::findMob(102)->name);
        remove(shifter);
    }
}

TEST_F(Enemy, OneThatFoundNoPlaceIsNotHit) {
    QvDGCharEnemy& unplaced = hideEnemy(kInFront, R"("o": {"da": [{"t": 3, "k": 101, "v": 102}]})");
    // It stays among the enemies at the struck cell but has no parent, and the blow must pass it
    // by.
    unplaced.removeFromParent();
    strike();
    EXPECT_EQ(logged("點傷害"), 0);
}

TEST_F(Enemy, EveryBossStyleEndsAndGivesTheTurnBack) {
    const struct {
        int style;
        float seconds;
        int rumbles;
    } cases[] = {{1, 2.6f, 1}, {2, 3.3f, 2}, {7, 0, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.style);
        played.clear();
        const QvDGCharEnemy& boss = spawn(kInFront, Qv::format(R"("o": {"da": [{"t": 2, "k": %d}]})", row.style));
        // Only begins the blow, so that the time can be measured from the moment the boss is dead.
        startBlow();
        runUntil([&] { return boss.actionState == ActionState::Dead; });
        // Seconds become frames at 60 to the second, and 6 frames allow a tenth of a second either
        // way. Style 7 has the boss gone at once and without a rumble.
        EXPECT_NEAR(runUntil([&] { return !boss.getParent(); }), row.seconds * 60, 6);
        EXPECT_EQ(heard(DungeonSound::BossRumble), row.rumbles);
        awaitTurn();
        EXPECT_FLOAT_EQ(map().getParent()->getScale(), DungeonScene::kDefaultZoom);
    }
}

TEST_F(Enemy, ADeathSignalsTheOthersOnlyFromBeforeTheBossEntry) {
    const QvDGCharEnemy& seal = hideEnemy({9, 9}, R"("m": 0, "o": {"sw": [{"t": 10, "k": 1}], "dm": "%s 消失了"})");
    // The entry of type 2 comes first here, so signal 10 behind it is not sent and the seal can
    // still act. The second boss has the two in reverse order, and the seal disappears.
    spawn(kInFront, R"("o": {"da": [{"t": 2, "k": 0}, {"t": 1, "k": 1, "v": 10}]})");
    strike();
    EXPECT_TRUE(seal.checkEnableAction());

    spawn(kInFront, R"("o": {"da": [{"t": 1, "k": 1, "v": 10}, {"t": 2, "k": 0}],
                             "sw": [{"t": 9, "k": 4, "v": 14}, {"t": 9, "k": 5}]})");
    strike();
    EXPECT_EQ(logged(seal.name + " 消失了"), 1);
    EXPECT_EQ(floor().dungeon->music, 14);
    EXPECT_TRUE(QvAudio::isPlayingMusic(14));
    EXPECT_THAT(findAll<QvSprite>(&me()), testing::Contains(testing::Property(&QvSprite::getName, "010/150")));
}

}  // namespace
