/*
 * Plays through what items do: picking up, using, throwing away, mixing and summoning. Tests put
 * items in the bag or on the floor, let the player act, and judge by the log, the bag and the
 * characters' state. Enemies double as clocks, since one that has not moved shows that no turn was
 * spent.
 */
#include "ActorTest.h"
#include "data/master/QvMSummon.h"
#include "dungeon/hud/DungeonSuccess.h"

namespace {

using testing::ElementsAre;

class ItemAction : public ActorTest {
protected:
    static constexpr int kMoney = 1;
    static constexpr int kRiceBall = 201;
    static constexpr int kFireTalisman = 301;
    static constexpr int kThunderTalisman = 304;
    static constexpr int kWisp = 9001;

    /// Lays the item one step ahead, and steps on it.
    static void pickUp(int itemId, int amount = 0) {
        QvMDungeonItem* record = QvMDungeonItem::create({0, 100, itemId, amount});
        // The item goes where the player's next step leads, so step lands on it and triggers the
        // pick-up.
        actors().addObjectItem(QvDGItem::create(record), me().getMovePosition(kForward), true);
        step();
    }

    // Writes the rates into the shared master record, so later uses of that item in the test see
    // them too. The returned reference lets a test change one again.
    static QvMSummon& sureSummon(int itemId) {
        QvMSummon& summon = *QvDMaster::findSummon(QvDMaster::findItem(itemId)->value);
        summon.successRate = 100;
        summon.hitRate = 100;
        return summon;
    }
};

TEST_F(ItemAction, AFullBagRefusesAllButMoneyAndInstantItems) {
    // Eleven herbs leave one free place out of twelve. The first rice ball takes it, and the
    // second has to stay on the floor.
    for (int count = 0; count < 11; ++count) give(kHerb);
    pickUp(kRiceBall);
    EXPECT_EQ(logged("小燈 撿到了 飯團 ！"), 1);
    pickUp(kRiceBall);
    EXPECT_EQ(logged("道具已滿，無法撿起！"), 1);

    QvOOption::pushOption(me().options, {ATK::MoneyBonus, 10});
    pickUp(kMoney, 1000);
    EXPECT_EQ(logged("小燈 撿到了 1,100錢 ！"), 1);
    // The bonus of 10 percent turns 1000 into 1100, added to the 100 that the player had.
    EXPECT_EQ(QvDUser::getData()->money, 1200);
    pickUp(kWisp);
    EXPECT_EQ(logged("小燈 吸收了 靈火 ！"), 1);
    EXPECT_GE(me().sp, 15);
    EXPECT_EQ(bag().getCountItem(), 12);
    EXPECT_THAT(itemsOnFloor(), ElementsAre(kRiceBall));
}

TEST_F(ItemAction, UsingAnItemSpendsTheTurnWithoutTickingHunger) {
    me().hp = 100;
    me().hg = 10;
    // The bonus of 50 percent is part of the 45 healed: 30 and half of it again.
    QvOOption::pushOption(me().options, {ATK::HealingBonus, 50});
    const QvDGCharEnemy& chaser = spawn({10, 8});
    const QvDGCharEnemy& timid = spawn({2, 8}, R"("m": 5, "o": {"sw": [{"t": 11, "k": 1}]})");
    for (const int itemId : {kHerb, kRiceBall, 406, 405}) use(itemId);

    for (const char* line : {"草藥回復了體力45 ！", "飯團吃掉後回復了50 的飽腹度！", "狂鬼酒使用了", "驅霧笛使用了"}) {
        EXPECT_EQ(logged(line), 1) << line;
    }
    // Four items were used, yet the fullness is exactly 10 + 50, so none of these turns made the
    // player hungrier.
    EXPECT_THAT((std::vector<int>{me().hp, me().hg, me().getAtk()}), ElementsAre(145, 60, 2 * me().atk));
    EXPECT_EQ(timid.actionState, ActionState::Dead);
    // The chaser has come closer, which shows that the uses did cost turns.
    EXPECT_EQ(DungeonChar::getDistance(chaser.mapPosition, kStart), 4);
    EXPECT_EQ(bag().getCountItem(), 0);
}

TEST_F(ItemAction, AnItemIsKeptWhenTheRollIsBelowItsChance) {
    QvOItem* mirror = give(402);
    // The roll of 49 keeps the mirror and the roll of 50 spends it, so the chance is 50 and the
    // limit itself is already a miss.
    for (const int roll : {49, 50}) {
        loadDice(roll, 0, 100);
        me().actionUseItem(mirror);
        EXPECT_EQ(bag().getCountItem(), roll < 50 ? 1 : 0);
        awaitTurn();
    }
    EXPECT_EQ(logged("za「村長，太好了！照妖鏡 還可以用哦！」"), 1);
}

TEST_F(ItemAction, TheEscapeItemEndsTheRun) {
    me().hp = 77;
    me().actionUseItem(give(401));
    runUntil([] { return !findAll<DungeonSuccess>(&floor()).empty(); });
    EXPECT_EQ(floor().playState, PlayState::Escaped);
    // The hit points at the time of the escape are carried over into the stored data.
    EXPECT_EQ(QvDMob::getData()->hp, 77);
}

TEST_F(ItemAction, ThrowingAwayIsFreeAndMixingCostsTheTurnOnlyWithARecipe) {
    const QvDGCharEnemy& chaser = spawn({9, 5});
    // Nine herbs find a place on the floor. The tenth is refused and stays in the bag, where the
    // mix below picks it up.
    for (int count = 0; count < 10; ++count) {
        me().actionTrashItem(give(kHerb));
        awaitTurn();
    }
    EXPECT_EQ(itemsOnFloor().size(), 9u);
    EXPECT_EQ(logged("沒有地方可以丟棄道具。"), 1);

    QvDMaster::getInstance()->setItemMix(json::parse(R"([{"ki": 201, "mi": 101, "i": 204}])").get());
    QvOItem* herb = bag().getItem().at(0);
    QvOItem* riceBall = give(kRiceBall);
    // The recipe names 201 first and 101 second, and the order counts: herb with rice ball yields
    // nothing, the reverse yields a cake.
    me().actionItemMix(herb, riceBall);
    awaitTurn();
    // Ten throws and a failed mix have not moved the chaser; the successful mix below lets it take
    // one step.
    EXPECT_EQ(chaser.mapPosition, Vec2(9, 5));
    me().actionItemMix(riceBall, herb);
    awaitTurn();
    EXPECT_EQ(logged("飯團 與 草藥 合成為了 草餅 ！"), 1);
    EXPECT_EQ(bag().getCountItem(), 1);
    EXPECT_EQ(chaser.mapPosition, Vec2(8, 5));
}

// Summons.

TEST_F(ItemAction, ASummonReachesAsFarAsItsScope) {
    me().setMapPosition({2, 5});
    // In the rings 1, 2, 3 and 4, and beyond them.
    for (const Vec2 cell : {Vec2(2, 3), Vec2(2, 8), Vec2(6, 5), Vec2(5, 8), Vec2(10, 8)}) {
        spawn(cell, R"("m": 5, "e": 400000)");
    }
    // Pairs an item with the number of enemies it hits. They were spawned from near to far, so a
    // reach of 3 has to hit the indices 0 to 2 and spare 3 and 4.
    const int cases[][2] = {{301, 1}, {302, 2}, {303, 3}, {306, 4}, {kThunderTalisman, 5}, {305, 0}};
    for (const auto& [itemId, reached] : cases) {
        SCOPED_TRACE(itemId);
        // Full health at the start of each case keeps the wounds of the last summon from counting
        // again.
        for (QvDGCharEnemy* target : actors().getEnemy()) target->healAll();
        sureSummon(itemId);
        use(itemId);
        for (int index = 0; index < 5; ++index) EXPECT_EQ(enemy(index).hp < enemy(index).maxHp, index < reached);
    }
    EXPECT_EQ(me().getStateMoveEndValue(StateMoveEndType::DefenceStep), 1) << "the powerless summon's gift";
    for (int sound = 121; sound <= 126; ++sound) EXPECT_GE(heard(sound), 1) << sound;
}

TEST_F(ItemAction, AFailedOrUnknownSummonKeepsItsItem) {
    // Undoes the sure success, so that the summon itself fails before any hit is rolled.
    sureSummon(kFireTalisman).successRate = 0;
    use(kFireTalisman);
    EXPECT_EQ(logged("小燈 招魂失敗了……"), 1);
    // Points the item at a summon that does not exist. Like the failed one, it must not use up its
    // item.
    QvDMaster::findItem(kThunderTalisman)->value = 999;
    use(kThunderTalisman);
    EXPECT_EQ(bag().getCountItem(), 2);
    EXPECT_TRUE(me().animating);
}

TEST_F(ItemAction, ASkippedSummonStillHitsAndOneOutsideAnyRoomStillEnds) {
    sureSummon(kThunderTalisman);
    // Without a room the summon has no area to search, but the turn still has to end.
    me().room = nullptr;
    use(kThunderTalisman);

    me().setMapPosition({5, 6});
    // The first summon may have sounded already, so its sounds must not count for the second.
    played.clear();
    // In this mode the effect is left out: its sound 124 stays away, but the hit still has to be
    // dealt.
    QvSystem::getInstance()->param.mode_summon_effect = 2;
    const QvDGCharEnemy& victim = spawn({9, 9});
    use(kThunderTalisman);
    EXPECT_EQ(victim.actionState, ActionState::Dead);
    EXPECT_EQ(heard(124), 0);
}

}  // namespace
