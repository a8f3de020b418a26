/*
 * Plays up to 80 random turns for each seed and checks after each that input comes back and that
 * no enemy overlaps the player. Trouble is added first, then the player acts, and the run goes on
 * until the floor awaits input or the player is dead; a dead player is revived and the next turn
 * awaited.
 */
#include "ActorTest.h"
#include "dungeon/actors/QvDGTrap.h"

namespace {

/// Random turns among enemies whose ailments, deaths and departures overlap in every way.
class Brawl : public ActorTest, public testing::WithParamInterface<int> {
protected:
    template <class List>
    static auto anyOf(const List& list) {
        // Both bounds can be drawn, hence the minus one; the list must not be empty.
        return list[rng::between(0, static_cast<int>(std::size(list)) - 1)];
    }

    static void addTrouble() {
        const char* const kinds[] = {
            R"("e": 90000, "o": {"o": [{"k": 542, "v": 50}, {"k": 514, "v": 20}, {"k": 511, "v": 10}]})",
            R"("m": 2, "a": [{"t": 100, "p": 30, "k": 1, "v": 14}, {"t": 100, "p": 30, "k": 2, "v": 60}])",
            R"("o": {"da": [{"t": 1, "k": 1, "v": 11}, {"t": 2, "k": 2}]})",
            R"("o": {"da": [{"t": 3, "k": 101, "v": 102}], "sw": [{"t": 11, "k": 1}]})",
            R"("m": 3, "d": [{"p": 101, "k": 9001}], "o": {"t": 4})",
            R"("o": {"sw": [{"t": 1, "k": 1}]})",
        };
        QvDGCharEnemy* added = QvDGCharEnemy::create(enemyRecord(anyOf(kinds)));
        actors().addEnemy(added);
        // An enemy that found no place has no parent and gets neither target nor poison.
        if (!added->getParent()) return;
        added->setTarget(&me());
        if (rng::between(0, 1) == 0) added->addStateMoveEnd(StateMoveEndType::Poison);
        // With at most 5 points left, deaths come soon and fall together with other events.
        added->hp = std::min<int>(added->hp, 5);
        actors().addObject(QvDGTrap::create());
    }

    static void actAtRandom() {
        const int items[] = {kHerb, 301, 304, 405};
        switch (rng::between(0, 5)) {
            case 0: me().actionUseItem(give(anyOf(items))); break;
            case 1:
                me().sp = 100;
                me().actionEvolution();
                break;
            case 2:
            case 3: startStep(anyOf(QvDGChar::getAllAngle())); break;
            // Takes 4 and 5, so blows and steps each come up twice in six draws, an item or an
            // evolution once.
            default: startBlow(anyOf(QvDGChar::getAllAngle()));
        }
    }
};

TEST_P(Brawl, TheTurnAlwaysComesBack) {
    rng::seed(GetParam());
    floor().setSpeed(GetParam() % 2 == 0 ? DungeonScene::kNormalSpeed : DungeonScene::kFastSpeed);
    actors().getObjectTypeStepBar()->active = false;
    const auto isSettled = [] { return DungeonScene::isAwaitingInput() || floor().playState == PlayState::Dead; };

    for (int turn = 0; turn < 80 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        // Turns 0, 3, 6 and so on up to 78 add an enemy, 27 in a full run.
        if (turn % 3 == 0) addTrouble();
        if (turn % 7 == 0) me().hp = 4;
        actAtRandom();
        runUntil(isSettled);
        if (floor().playState == PlayState::Dead) {
            me().actionReborn();
            awaitTurn();
        }
        for (const QvDGCharEnemy* other : actors().getEnemy()) {
            EXPECT_FALSE(other->checkOverlapNode(&me()));
            // An enemy without a parent may stay in the list if it can no longer act or was never
            // given a position.
            EXPECT_TRUE(other->getParent() || !other->checkEnableAction() || other->mapPosition == Vec2());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Brawl, testing::Range(11, 15));

}  // namespace
