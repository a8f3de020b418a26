/*
 * Follows the fairy's walk through runSeconds and reads its tile and action state from outside.
 * The walking tests put a room straight on the screen with enterRoom, for a fairy made from the
 * stored mob, so their timing counts from there. The last test opens the whole status screen over
 * a damaged sheet instead, where no room is built.
 */
#include "home/fairy/FairyRoom.h"

#include <set>

#include "data/store/QvDMob.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "flow/HubDialogTest.h"
#include "home/fairy/HomeMobStatus.h"

namespace {

class FairyRoomTest : public HubDialogTest {
protected:
    FairyRoomTest() {
        QvDMob::getInstance()->setData(json::parse(R"({"b":1,"i":1,"n":"燈丸","e":1,"h":-1,"g":-1})").get());
        frames::addSheet("101/100.plist");
    }

    void enterRoom() {
        fairy = QvDGCharMe::create(QvDMob::getData());
        room = screen->addChild(FairyRoom::create(fairy));
    }

    RefPtr<QvDGCharMe> fairy;
    FairyRoom* room = nullptr;
};

TEST_F(FairyRoomTest, TheFairyStepsEveryThreeSecondsAndKeepsToTheMiddle) {
    rng::seed(1);
    enterRoom();
    std::set<float> columns, rows;
    for (int step = 0; step < 200; ++step) {
        const Vec2 before = fairy->mapPosition;
        // The first step falls at about 1 s and the next at 4 s, so looks at 2.2 s, 5.2 s and 8.2
        // s find one step in each interval.
        runSeconds(step == 0 ? 2.2f : 3);
        const Vec2 tile = fairy->mapPosition;
        ASSERT_EQ(std::abs(tile.x - before.x) + std::abs(tile.y - before.y), 1) << "step " << step;
        columns.insert(tile.x);
        rows.insert(tile.y);
    }
    EXPECT_THAT(columns, testing::ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(rows, testing::ElementsAre(3, 4, 5, 6));
}

TEST_F(FairyRoomTest, OnlyAStandingFairyAnswersATouchAndThenWalksOn) {
    enterRoom();
    runSeconds(1.5f);
    room->touchFairy();
    EXPECT_EQ(fairy->actionState, ActionState::Moving);

    // The step that is due at 4 s falls into the gesture and is dropped.
    runSeconds(2);
    const Vec2 tile = fairy->mapPosition;
    room->touchFairy();
    EXPECT_EQ(fairy->actionState, ActionState::Casting);
    runSeconds(1.8f);
    EXPECT_EQ(fairy->mapPosition, tile);
    EXPECT_TRUE(fairy->animating);
    // The touch came at 3.5 s, so this reaches 5.6 s: the fairy walks on as the gesture ends,
    // without waiting for 7 s.
    runSeconds(0.3f);
    EXPECT_NE(fairy->mapPosition, tile);
}

TEST_F(FairyRoomTest, WithoutTheRoomsSheetTheScreenCanBeTouchedAndLeft) {
    writeFile("009/027.plist", "damaged");
    hub->addMainLayer(HomeMobStatus::create());
    settle();
    ASSERT_TRUE(findAll<FairyRoom>(scene).empty());
    EXPECT_TRUE(shows("燈丸"));

    tap({800, 200});
    runSeconds(4);
    press(picture("100.010.1.png"));
    EXPECT_TRUE(shows("蛤蟆金庫"));
    warnings.clear();
}

}  // namespace
