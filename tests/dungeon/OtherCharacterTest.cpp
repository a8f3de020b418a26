/*
 * Meets the characters that are neither player nor enemy: the shopkeeper, another player and the
 * target of a rescue. Each is built from a small JSON record and placed in front of the player,
 * who talks to it by striking at it. Tests then press dialog buttons by their captions and check
 * what was paid, given, logged or removed, and whether the turn came back.
 */
#include "ActorTest.h"
#include "data/master/QvMSummon.h"
#include "data/owned/QvORescue.h"
#include "dungeon/actors/DungeonShop.h"
#include "dungeon/actors/QvDGCharOther.h"
#include "dungeon/hud/DungeonGreet.h"
#include "dungeon/hud/DungeonSuccess.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class OtherCharacter : public ActorTest {
protected:
    static QvDGCharOther& placeInFront(QvDGCharOther* other) {
        actors().addOther(other);
        other->setMapPosition(kInFront);
        // The character was put down after the player's surroundings were lit, so they are lit
        // again with it in place.
        me().lightUpChangeRoom();
        return *other;
    }

    /// Sells a herb for 120.
    static QvDGCharOther& placeKeeper() {
        // In the raw string the JSON holds an escaped backslash, so the record contains a
        // backslash and an n. The dialog has to show a real line break in their place.
        const char* text = R"({"mi": 301, "n": "貓貨郎", "f": "喵。\\n看看吧。", "os": {"my": "謝啦", "mn": "再見"}})";
        auto* shop = readRecord<QvMDungeonShop>(json::parse(text).get());
        shop->article = QvDMaster::findItem(kHerb);
        shop->price = 120;
        // The floor and the character share the same shop record.
        floor().dungeon->shop = shop;
        return placeInFront(QvDGCharOther::createShop(shop));
    }

    static void talk() {
        // A blow at a character in front opens the conversation, and the second that follows lets
        // its dialog appear.
        startBlow();
        runSeconds(1);
    }

    static void choose(const std::string& button) {
        tapText(button);
        runSeconds(1);
    }
};

TEST_F(OtherCharacter, TheKeeperSellsOnceWhenMoneyAndBagAllow) {
    const QvDGCharOther& keeper = placeKeeper();
    // Twelve items fill the bag while the money is short too. The first refusal names the money,
    // so that is checked before the bag.
    for (int count = 0; count < 12; ++count) give(201);
    talk();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"喵。\n看看吧。", "價格 120 錢"}));
    EXPECT_TRUE(QvAudio::isPlayingMusic(Music::Shop));
    choose("購買");
    EXPECT_THAT(texts(), Contains("錢不夠。"));
    choose("確定");

    // Exactly the price has to be enough, which leaves the full bag as the one obstacle.
    QvDUser::getData()->money = 120;
    choose("購買");
    EXPECT_THAT(texts(), Contains("持有物品已滿，\n無法購買。"));
    choose("確定");

    bag().clearItems();
    choose("購買");
    // The refusals above cost nothing, and the sale takes exactly 120.
    EXPECT_EQ(QvDUser::getData()->money, 0);
    EXPECT_EQ(bag().getItem().at(0)->master->id, kHerb);
    EXPECT_EQ(logged("貓貨郎「謝啦」"), 1);
    EXPECT_EQ(keeper.getParent(), nullptr);
    EXPECT_TRUE(findAll<DungeonShop>(&floor()).empty());
    EXPECT_TRUE(QvAudio::isPlayingMusic(floor().dungeon->music));
}

TEST_F(OtherCharacter, TheKeeperWaitsForLaterAndLeavesOnARefusal) {
    const QvDGCharOther& keeper = placeKeeper();
    const QvDGCharEnemy& chaser = spawn({5, 9});
    talk();
    // Putting the keeper off leaves it standing, which is what makes the second talk possible.
    choose("稍後再說");
    talk();
    choose("不需要");
    EXPECT_EQ(logged("貓貨郎「再見」"), 1);
    EXPECT_EQ(keeper.getParent(), nullptr);
    EXPECT_EQ(chaser.mapPosition, Vec2(5, 9)) << "talking costs no turn";
    EXPECT_TRUE(DungeonScene::isAwaitingInput());
}

TEST_F(OtherCharacter, TheKeeperWandersAndCannotBeHurt) {
    QvDGCharOther& keeper = placeKeeper();
    QvDMaster::findSummon(1)->hitRate = 100;
    use(301);
    // Even a summon that is sure to hit leaves the keeper its single hit point.
    EXPECT_EQ(keeper.hp, 1);
    keeper.setMapPosition({8, 8});
    // One turn takes the keeper one cell from where it was put.
    wait();
    EXPECT_EQ(DungeonChar::getDistance(keeper.mapPosition, {8, 8}), 1);
}

TEST_F(OtherCharacter, AMetPlayerLeavesItsGiftAfterTheGreeting) {
    const auto metPlayer = [](int mobId) {
        const std::string text = Qv::format(R"({"n": "阿桃", "i": %d, "d": {"p": 100, "k": 205}})", mobId);
        return QvDGCharOther::createFriend(readRecord<QvMDungeonFriend>(json::parse(text).get()));
    };
    // An unknown mob yields no character at all, so placeInFront may be given only a known one.
    EXPECT_EQ(metPlayer(9999), nullptr);
    const QvDGCharOther& met = placeInFront(metPlayer(8));
    talk();
    // The gift is laid down when the greeting closes, and the other player then leaves the floor.
    findAll<DungeonGreet>(&floor()).at(0)->onClose();
    runSeconds(1);
    EXPECT_EQ(met.getParent(), nullptr);
    EXPECT_THAT(itemsOnFloor(), ElementsAre(205));
}

TEST_F(OtherCharacter, TheRescueTargetLiesStillUntilItIsRevived) {
    auto* request = readRecord<QvORescue>(json::parse(R"({"n": "阿桃", "mi": 8})").get());
    const QvDGCharOther& target = placeInFront(QvDGCharOther::createRescue(request));
    // A turn passes without the target moving, unlike the keeper, which wanders.
    wait();
    EXPECT_EQ(target.mapPosition, kInFront);
    talk();
    EXPECT_THAT(texts(), Contains("要救出\n阿桃 嗎？"));
    // The open question holds back the player's input until it is answered, and declining gives it
    // back.
    EXPECT_FALSE(DungeonScene::isAwaitingInput());
    choose("取消");
    EXPECT_TRUE(DungeonScene::isAwaitingInput());

    me().hp = 77;
    talk();
    choose("確定");
    // Accepting the rescue ends the run as a success and stores the player's current hit points.
    runUntil([] { return !findAll<DungeonSuccess>(&floor()).empty(); });
    EXPECT_EQ(floor().playState, PlayState::Success);
    EXPECT_EQ(QvDMob::getData()->hp, 77);
}

}  // namespace
