/*
 * Plays the player character through turns in a test hall: building from the stored record,
 * stepping, striking, changing form, dying, reviving and setting off traps. A test sets fields of
 * me() directly, starts an action, and runs frames until a log line, a play state or the next
 * awaited input shows how far the turn has come. The piece store, the QvDMob record and the system
 * parameters are shared singletons, so what a helper writes there reaches the character later.
 * Dice are loaded or seeded right before the action that rolls them.
 */
#include "ActorTest.h"
#include "data/store/QvDEquip.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/QvDGTrap.h"

namespace {

using testing::ElementsAre;
using End = StateMoveEndType;

class Player : public ActorTest {
protected:
    // The master id that actionEvolution leads to from id 1, and from which a defeat leads back.
    static constexpr int kSecondForm = 2;

    /// Four carried pieces, of the serials 1 to 4; the first two are a sword of 3 and a hat of 1.
    static QvOEquip* carryPieces() {
        // The loop finds the records again by their "x", so those numbers must stay in step with
        // its range.
        QvDEquip* store = QvDEquip::getInstance();
        store->setData(json::parse(R"([{"i": 1001, "x": 1, "v": 2, "c": 100}, {"i": 2001, "x": 2, "c": 100},
                                       {"i": 1004, "x": 3, "c": 50}, {"i": 2002, "x": 4, "c": 100}])")
                           .get());
        for (int serial = 1; serial <= 4; ++serial) store->addHavingEquip(store->getEquipWithID(serial));
        return store->getEquipWithID(1);
    }

    // Grants exactly the price, so sp is 0 afterwards. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    static void evolve() {
        me().sp = me().mob->evolutionSpirit;
        ASSERT_TRUE(me().actionEvolution());
        awaitTurn();
    }

    static QvDGTrap& layTrap(Vec2 cell) {
        QvDGTrap* trap = QvDGTrap::create();
        actors().addObject(trap);
        trap->setMapPosition(cell);
        return *trap;
    }
};

TEST_F(Player, ItIsBuiltFromItsRecordAndWearsOnlyWhatIsCarriedAndFits) {
    carryPieces();
    // Held by reference, because building the character rewrites this very list.
    std::vector<int>& stored = QvSystem::getInstance()->param.set_equip;
    stored = {9, 3, 2, 1};
    QvOMob* record = QvDMob::getData();
    record->hp = 5000;
    record->hunger = 30;
    const RefPtr<QvDGCharMe> fairy = QvDGCharMe::create(record);
    // Serial 9 is not carried and drops out. Serial 3 is taken before serial 1, which then finds
    // no place, so the order of the list decides which blade is worn.
    EXPECT_THAT(stored, ElementsAre(3, 2));
    EXPECT_EQ(fairy->hp, fairy->maxHp);
    EXPECT_EQ(fairy->hg, 30);
    EXPECT_EQ(fairy->atk, me().atk + 4 + 2) << "half of the blade's 8, and its charm";
    EXPECT_EQ(fairy->def, me().def + 1);

    // The first entry is the blade. Taking it off must remove the whole 4 + 2, not just one of the
    // two parts.
    fairy->erasetEquip(fairy->equips.front(), false);
    EXPECT_EQ(fairy->atk, me().atk);
}

TEST_F(Player, ItSlidesAlongAWallTowardsAnOpeningButNotAroundAnEnemy) {
    spawn(kInFront, R"("m": 5)");
    step();
    EXPECT_EQ(me().mapPosition, kStart);
    EXPECT_EQ(me().angle, kForward);

    // The hall's corners are cut off.
    ASSERT_EQ(map().getSpotWithMapPosition({1, 1}), nullptr);
    // LEFT_UP lowers x by one. From (2, 1) that leads to the absent (1, 1), so the step is turned
    // aside to (2, 2); from (1, 5) it is simply stopped.
    me().setMapPosition({2, 1});
    step(QvDGChar::LEFT_UP);
    EXPECT_EQ(me().mapPosition, Vec2(2, 2));
    me().setMapPosition({1, 5});
    step(QvDGChar::LEFT_UP);
    EXPECT_EQ(me().mapPosition, Vec2(1, 5));
}

TEST_F(Player, HungerAndSpiritCountWithTheTurnsAndHungerNeverKills) {
    // Both counts move by one in four turns, hence by two in eight.
    wait(8);
    EXPECT_EQ(me().hg, 98);
    EXPECT_EQ(me().sp, 2);

    me().hg = 6;
    me().hp = 3;
    me().sp = me().mob->evolutionSpirit;
    me().addStateMoveEnd(End::Starving);
    // Starving takes one more in each turn: four turns cost 4, the regular count costs 1, and 6
    // falls to 1. The next turn reaches 0 and already costs a hit point; the three after it stop
    // at 1 instead of going below.
    wait(4);
    EXPECT_THAT((std::vector<int>{me().hg, me().hp}), ElementsAre(1, 3));
    wait();
    EXPECT_THAT((std::vector<int>{me().hg, me().hp}), ElementsAre(0, 2));
    wait(3);
    EXPECT_EQ(me().hp, 1);
    EXPECT_EQ(heard(DungeonSound::Hungry), 1);
    // The value was set to the evolution price beforehand, and further turns do not raise it
    // beyond that.
    EXPECT_EQ(me().sp, me().mob->evolutionSpirit);
}

TEST_F(Player, ParalysisCostsTheBlowAndConfusionTheDirection) {
    const QvDGCharEnemy& target = spawn(kInFront, R"("m": 5)");
    me().addStateMoveBegin(StateMoveBeginType::Paralysis);
    strike();
    EXPECT_EQ(logged("小燈 處於 麻痹 狀態，無法移動！"), 1);
    EXPECT_EQ(target.hp, target.maxHp);

    // Takes the place of the paralysis, as a character has one begin state at a time.
    me().addStateMoveBegin(StateMoveBeginType::Confusion);
    // The roll from 0 to 3 replaces the direction asked for: a 2 leads to y + 1 although LEFT_UP
    // was given.
    loadDice(2, 0, 3);
    step(QvDGChar::LEFT_UP);
    EXPECT_EQ(me().mapPosition, Vec2(5, 6));
    loadDice(3, 0, 3);
    step(QvDGChar::LEFT_UP);
    EXPECT_EQ(me().mapPosition, Vec2(5, 6)) << "the enemy is in the way";
    // Confusion starts with 6 turns. The blocked step used one up as well, so two attempts leave
    // 4.
    EXPECT_EQ(me().stateMoveBeginTurn, 4);
}

// Changes of form.

TEST_F(Player, EvolutionIsPaidWithSpiritAndDefeatUndoesIt) {
    me().sp = me().mob->evolutionSpirit - 1;
    EXPECT_FALSE(me().actionEvolution());
    me().hp = 1;
    evolve();
    EXPECT_THAT((std::vector<int>{me().mob->id, me().sp, me().hp}), ElementsAre(kSecondForm, 0, me().maxHp));
    EXPECT_EQ(me().sprite->getColor(), kWhite);
    // The new form lives in the character until this call writes it into the stored record.
    me().updateMobData();
    EXPECT_EQ(QvDMob::getData()->master->id, kSecondForm);

    carryPieces();
    // All four pieces are offered. The second form has room for three and the first for two, so
    // the defeat below must also take one off.
    QvDEquip::getInstance()->getHavingEquip([](QvOEquip* piece, int) { me().setEquip(piece, false); });
    ASSERT_EQ(me().equips.size(), 3u);
    me().hp = 1;
    me().sp = 31;
    spawn(kInFront, R"("o": {"o": [{"k": 151, "v": 200}]})");
    wait();
    // Falling back halves 31 to 15, rounding down, and leaves a twentieth of the maximum instead
    // of death.
    EXPECT_THAT((std::vector<int>{me().mob->id, me().sp, me().hp}), ElementsAre(1, 15, me().maxHp / 20));
    EXPECT_EQ(me().equips.size(), 2u);
    EXPECT_EQ(logged("小燈 摘下了 鐵砂刀 。"), 1);
}

TEST_F(Player, TheMoversWaitForADegenerationAfterABlow) {
    evolve();
    poisonFatally(me());
    const QvDGCharEnemy& chaser = spawn({9, 5});
    startBlow();
    // Stops in the middle of the turn, when the change has just been logged. The chaser may take
    // its step to (8, 5) only after that.
    runUntil([] { return logged("變回了") == 1; });
    EXPECT_EQ(chaser.mapPosition, Vec2(9, 5));
    awaitTurn();
    EXPECT_EQ(chaser.mapPosition, Vec2(8, 5));
}

TEST_F(Player, AHeldPadDoesNotStepDuringTheEnemiesAttacks) {
    evolve();
    poisonFatally(me());
    spawn({8, 5});
    startStep();
    me().padAngle = QvDGChar::LEFT_UP;
    // An attack logs either a hit or a dodge, so the sum catches the first one whichever way the
    // dice fall. The held pad must not have started a second step by then.
    runUntil([] { return logged("對 小燈") + logged("閃開") == 1; });
    EXPECT_EQ(me().mapPosition, Vec2(6, 5));
}

TEST_F(Player, AfterDeathInMidStepARevivalRestoresPlay) {
    poisonFatally(me());
    me().hg = 7;
    me().sp = 1;
    startStep();
    runUntil([] { return floor().playState == PlayState::Dead; });
    EXPECT_EQ(logged("小燈 精疲力盡了……"), 1);
    // The death has to be in the stored record already, before any revival is chosen.
    EXPECT_EQ(QvDMob::getData()->hp, 0);

    me().actionReborn();
    awaitTurn();
    EXPECT_THAT((std::vector<int>{me().hp, me().hg, me().sp}), ElementsAre(me().maxHp, 100, 41));
    EXPECT_FALSE(me().checkStateMoveEnd(End::Poison));
    // Using an item shows that input and turns work again after the revival.
    use(301);
}

TEST_F(Player, EnteringAFloorWithoutHitPointsDegeneratesAndPlaysOn) {
    QvDMob::getData()->master = QvDMaster::findMob(kSecondForm);
    QvDMob::getData()->hp = 0;
    // The empty scene takes the old floor down first, so that playInHall builds its character anew
    // from the changed record.
    Director::getInstance()->replaceScene(Scene::create());
    runFrames(2);
    playInHall();
    EXPECT_EQ(logged("小燈 變回了"), 1);
}

// Traps.

TEST_F(Player, EveryTrapDrawHasItsEffectAndGivesTheTurnBack) {
    QvOEquip* sword = carryPieces();
    me().setEquip(sword, false);
    const char* const lines[] = {"麻痹", "麻痹",   "踩影",       "踩影",   "束縛",     "混亂",
                                 "混亂", "降低了", "什麼也沒有", "降低了", "裝備性能", "裝備性能",
                                 "封印", "封印",   "饑餓",       "中毒",   "中毒",     "什麼也沒有"};
    // The dice are loaded both for the draw and for the roll of its chance.
    for (int draw = 0; draw < 18; ++draw) {
        SCOPED_TRACE(draw);
        std::uint32_t seed = 0;
        // Searches for a seed whose first roll is the wanted draw and whose second is at most 80,
        // so that the effect takes hold.
        do {
            rng::seed(++seed);
        } while (rng::between(0, 17) != draw || rng::between(1, 100) > 80);
        // Clears the effect of the previous trap, which could otherwise hinder the step onto the
        // next one.
        me().healAll();
        me().setMapPosition(kStart);
        const QvDGTrap& trap = layTrap({6, 5});
        // Some lines belong to several draws, for example 0 and 1, so only the increase is
        // checked.
        const int before = logged(lines[draw]);
        // Must stay directly before the step: a roll in between would shift the draw.
        rng::seed(seed);
        startStep();
        runUntil([&] { return !trap.active; });
        EXPECT_NEAR(runUntil(DungeonScene::isAwaitingInput), 43, 1);
        EXPECT_EQ(logged(lines[draw]) - before, 1);
    }
    EXPECT_EQ(logged("陷阱發動了！！"), 18);
    EXPECT_EQ(heard(DungeonSound::TrapDud), 2);
    // Draws 10 and 11 both wear the sword down, from 100 to somewhere in this range.
    EXPECT_THAT(sword->condition.get(), testing::AllOf(testing::Ge(60), testing::Le(90)));
}

TEST_F(Player, ABlowFindsATrapOnceAndAMirrorFindsAll) {
    const QvDGTrap& near = layTrap(kInFront);
    const QvDGTrap& far = layTrap({3, 8});
    strike();
    // The second blow meets a trap that is already shown and must not report it again. Being found
    // does not set it off, so it stays active.
    strike();
    EXPECT_EQ(logged("發現陷阱！"), 1);
    EXPECT_TRUE(near.shown && near.active);
    EXPECT_FALSE(far.shown);
    use(402);
    EXPECT_TRUE(far.shown);
}

}  // namespace
