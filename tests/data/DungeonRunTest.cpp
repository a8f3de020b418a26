/*
 * Follows a dungeon run through the data stores: its start from the server's record, the save
 * after a floor, the restart and the end. boot() plays a launch, refilling the stores and then
 * laying the local save over the run, while playAFloor() makes changes worth saving. saveState()
 * turns the result into text, so that two states can be compared as a whole.
 */
#include "DataTest.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"

namespace {

/// The run as the server knows it: as it began. The piece with serial 9 is no longer owned.
constexpr const char* kRun = R"({"qi":12,"s":0,"v":1,"i":[101,401],"m":{"i":1,"e":468,"h":20,"g":80,"s":5,"ml":60},
    "h":{"m":50,"h":1,"e":[{"i":1001,"x":7,"v":1,"c":100},{"i":500,"x":9}]}})";

class DungeonRunTest : public DataTest {
protected:
    DungeonRunTest() { boot(kRun); }

    // The order matters: the stores are filled first, then the run is set, and only then is the
    // save loaded, since it is accepted or ignored according to the quest of that run.
    // updateDataStart comes last and carries the run into the stores.
    void boot(const char* run) {
        QvDUser::getInstance()->setData(parse(R"({"m":0})"));
        QvDMob::getInstance()->setData(parse(R"({"i":1,"ml":60})"));
        QvDItem::getInstance()->setData(parse("[102]"));
        QvDEquip::getInstance()->setData(parse(R"([{"i":1001,"x":7}])"));
        QvDHelper::getInstance()->setData(parse(R"([{"i":1}])"));
        store->setData(parse(run));
        QvDQuest::loadDungeonData();
        store->updateDataStart(false);
    }

    static std::string saveState(bool runEnds = false) {
        ValueMap state;
        QvDQuest::writeSaveState(state, runEnds);
        return Qv::encodeJSON(state);
    }

    static void playAFloor() {
        QvDUser::getData()->addMoney(25);
        // This helper is static and cannot call the fixture's parse(), so it uses a temporary
        // document that dies with the statement.
        QvDMob::getInstance()->setData(json::parse(R"({"i":2,"e":900,"h":33,"g":44,"s":55,"ml":60})").get());
        QvDItem::getInstance()->addItem(201, true);
        QvDEquip::getInstance()->getEquipWithID(7)->addCondition(-30);
        QvDQuest::countupDungeonLevel();
        QvDQuest::saveDungeonData();
    }

    QvDQuest* store = QvDQuest::getInstance();
};

TEST_F(DungeonRunTest, ASavedFloorSurvivesARestart) {
    playAFloor();
    boot(kRun);
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 2);
    // The money is the run's 50 plus the 25 earned, and the condition is 100 - 30 = 70. Item 102
    // from the user's own store is absent, because the run brought its own items.
    EXPECT_EQ(saveState(), R"({"equip":[{"c":70,"i":1001,"v":1,"x":7}],"item":[101,201,401],)"
                           R"("mob":{"e":900,"g":44,"h":33,"i":2,"s":55},"user":{"m":75}})");
}

TEST_F(DungeonRunTest, TheSaveOfAnotherQuestOrOfAnEndedRunIsIgnored) {
    const std::string atStart = saveState();
    playAFloor();
    // The save was made in quest 12, so quest 601 starts on its first floor.
    boot(R"({"qi":601,"v":1})");
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 1);

    store->removeData();
    boot(kRun);
    EXPECT_EQ(saveState(), atStart);
}

TEST_F(DungeonRunTest, ASavedFormThatNoLongerExistsKeepsTheOldOne) {
    // Form 99 has no master, so the fox stays, yet the hp sent along with it is still taken.
    store->getData()->update(parse(R"({"questID":12,"level":3,"mob":{"i":99,"h":7}})"));
    store->updateDataStart(false);
    EXPECT_EQ(QvDMob::getData()->master->id, 1);
    EXPECT_EQ(QvDMob::getData()->hp, 7);
}

TEST_F(DungeonRunTest, SomeItemsDoNotOutlastTheRun) {
    EXPECT_THAT(saveState(false), testing::HasSubstr(R"("item":[101,401])"));
    // Item 401 is marked with "do":1 in its master and is left out once the run ends; afterwards
    // the store counts one item.
    EXPECT_THAT(saveState(true), testing::HasSubstr(R"("item":[101])"));
    EXPECT_EQ(QvDItem::getInstance()->getCountItem(), 1);
}

TEST_F(DungeonRunTest, ARevivalFillsTheGaugesAndGrantsAnEvolution) {
    // Here -1 stands for a full gauge. The run's 468 experience is exactly level 10, where the fox
    // evolves, so its "es" of 40 is added to the spirit of 5, giving 45.
    store->updateDataStart(true);
    const QvOMob* mob = QvDMob::getData();
    EXPECT_THAT((std::vector<int>{mob->hp, mob->hunger, mob->spirit}), ElementsAre(-1, -1, 45));
}

TEST_F(DungeonRunTest, TheEndOfARunTakesBackALentHelperAndSurplusHp) {
    QvDHelper* helpers = QvDHelper::getInstance();
    EXPECT_EQ(helpers->getHavingHelper()->master->id, 1);
    // The player's own helper is remembered before quest 601 lends helper 2, so that removeData
    // can bring it back.
    helpers->saveHavingHelper();
    boot(R"({"qi":601,"h":{"h":1}})");
    EXPECT_EQ(helpers->getHavingHelper()->master->id, 2);

    QvDMob::getData()->hp = 500;
    store->removeData();
    EXPECT_EQ(helpers->getHavingHelper()->master->id, 1);
    EXPECT_EQ(QvDMob::getData()->hp, QvDMob::getData()->getMaxHp());
}

TEST_F(DungeonRunTest, StatusFloorAndAccessKey) {
    // Nine stairs from floor 1 would lead to floor 10, but quest 12 has five.
    for (int stairs = 0; stairs < 9; ++stairs) QvDQuest::countupDungeonLevel();
    EXPECT_EQ(QvDQuest::getDungeonLevel(), 5);
    store->setAccessKay("key");
    EXPECT_EQ(store->getAccessKay(), Qv::MD5("12:@:key" + QvSettings::get().request.accessKeySalt));

    const auto waitsAndRescues = [this](const char* run) {
        store->setData(parse(run));
        return std::pair(store->checkRescueWait(), store->checkRescueQuestNow());
    };
    EXPECT_EQ(waitsAndRescues(R"({"qi":12,"s":0})"), std::pair(false, false));
    EXPECT_EQ(waitsAndRescues(R"({"qi":12,"s":0,"rd":{}})"), std::pair(false, true));
    EXPECT_EQ(waitsAndRescues(R"({"qi":12,"s":1,"rd":{}})"), std::pair(true, false));
    // An object without a quest id leaves the run before it in place, so this line repeats the
    // previous answer and depends on its position.
    EXPECT_EQ(waitsAndRescues("{}"), std::pair(true, false));
    EXPECT_EQ(waitsAndRescues(R"({"qi":99,"s":1})"), std::pair(false, false));
    EXPECT_EQ(store->getDataStatus(), QvOQuest::Status::None);
    EXPECT_EQ(store->getAccessKay(), "");
}

TEST_F(DungeonRunTest, AFailedRestoreKeepsTheRunAndIsOfferedAgain) {
    // The same button text answers the question and closes the error, so one helper serves for
    // both steps. It waits for the request and then runs more frames, so that the outcome can
    // appear.
    const auto confirm = [] {
        runSeconds(1);
        tapText("確定");
        runSeconds(1);
        http::waitUntilIdle();
        runSeconds(1);
    };
    store->restoreQuest(scene);
    confirm();
    EXPECT_THAT(texts(), testing::Contains("網絡錯誤"));
    confirm();
    EXPECT_THAT(texts(), testing::Contains("終了したクエスト"));
    EXPECT_NE(store->getData(), nullptr);
}

}  // namespace
