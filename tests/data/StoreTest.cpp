/*
 * Feeds the stores with JSON as answers would bring it and checks how they merge, sort, count and
 * save. The stores are single instances that outlive a call, so a test sets up its contents first
 * and then applies updates on top. Null, empty and unknown input is mixed in on purpose, because
 * the stores treat these differently: null changes nothing, an empty array can clear a list, and
 * unknown ids are dropped. What must survive a restart is read back through a fresh `QvSystem`.
 */
#include "DataTest.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDFriend.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMission.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDPresent.h"
#include "data/store/QvDTrade.h"
#include "data/store/QvDUser.h"
#include "engine/core/Clock.h"

namespace {

class StoreTest : public DataTest {
protected:
    /// The parameters as the next launch would find them.
    static const QvSystemParam& storedParam() {
        // Releasing the instance forces the parameters to be read from storage again, so a change
        // that was not saved is missing here. The reference points into the new instance and is
        // good only until the next release, that is, until the next call.
        QvSystem::releaseInstance();
        return QvSystem::getInstance()->param;
    }

    // These pointers are taken once, when the fixture is built. A test that releases a store must
    // ask `getInstance` again and leave them alone.
    QvDItem* items = QvDItem::getInstance();
    QvDEquip* equips = QvDEquip::getInstance();
    QvDHelper* helpers = QvDHelper::getInstance();
    QvDUser* user = QvDUser::getInstance();
};

TEST_F(StoreTest, AnEmptyArrayEmptiesTheOwnedListsButNotTheTables) {
    QvDEvent* events = QvDEvent::getInstance();
    // One array feeds stores of different types, which works because "i" serves the helper and "k"
    // the parameter. The parameters offer no list to count, so finding key 7 stands for a size of
    // 1.
    const auto setAll = [&](const Json* ids, const Json* records) {
        items->setData(ids);
        helpers->setData(records);
        params()->setData(records);
        events->setGacha(records);
        cache()->setMap(records);
        return std::vector<std::size_t>{items->getItem().size(), helpers->getHelper().size(),
                                        params()->getData(7) ? 1u : 0u, events->gachaList.size(),
                                        cache()->mapList.size()};
    };
    EXPECT_THAT(setAll(parse("[101]"), parse(R"([{"i":1,"k":7}])")), ElementsAre(1, 1, 1, 1, 1));
    // Null means that the answer brought no such part, and everything stays. Only an array that is
    // present and empty says that the player owns nothing, and it still leaves parameters, gacha
    // and maps alone.
    EXPECT_THAT(setAll(nullptr, nullptr), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(setAll(parse("[]"), parse("[]")), ElementsAre(0, 0, 1, 1, 1));
}

TEST_F(StoreTest, ThePlayerRecordIsUpdatedInPlace) {
    // The same object has to be kept, since others may hold its pointer. An empty object is
    // reported as null but does not discard the record, and keys missing from an update keep their
    // values: the bank stays at 9 while the money goes from 5 to 7.
    const QvOUser* record = user->setData(parse(R"({"n":"阿福","m":5,"b":9})"));
    EXPECT_EQ(user->setData(parse("{}")), nullptr);
    EXPECT_EQ(user->setData(parse(R"({"m":7})")), record);
    EXPECT_EQ(record->name, "阿福");
    EXPECT_THAT((std::vector<int>{record->money, record->bank, record->group}), ElementsAre(7, 9, 1));
}

TEST_F(StoreTest, AnUnknownFormNeverLeavesTheMobWithoutAMaster) {
    QvDMob* store = QvDMob::getInstance();
    EXPECT_EQ(store->setData(parse(R"({"i":99})")), nullptr);
    store->setData(parse(R"({"i":1,"ml":60})"));
    // The unknown form must not take the place of the known one, because `getMaxHp` works from the
    // master.
    store->setData(parse(R"({"i":99})"));
    EXPECT_EQ(QvDMob::getData()->getMaxHp(), 12);
}

TEST_F(StoreTest, OnlyAStringReplacesTheToken) {
    user->setToken(parse(R"("first")"));
    user->setToken(parse("12"));
    user->setToken(nullptr);
    // The token is kept in the form `makeToken` gives it, not as the plain string, so the expected
    // value has to go through the same call.
    EXPECT_EQ(user->getToken(), QvSystem::getInstance()->param.makeToken("first"));
}

TEST_F(StoreTest, NewCollectiblesAreMergedInOrder) {
    user->setDataMedia(parse(R"([{"k":3,"v":9},{"k":2,"v":5}])"));
    // An entry is the same only if kind and number both match: the stamp 9 is not doubled, and the
    // 5 of kind 2 does not stand in the way of stamp 5. The new stamp goes before the 9, not to
    // the end.
    user->updateDataMedia(parse(R"([{"k":3,"v":9},{"k":3,"v":5}])"));
    std::vector<int> stamps;
    user->getMedia(QvMMedia::MediaKey::Stamp, [&](const QvMMedia* stamp) { stamps.push_back(stamp->number); });
    EXPECT_THAT(stamps, ElementsAre(5, 9));
}

TEST_F(StoreTest, PlayerValuesMergeByKeyOnceTheyAreSet) {
    const Json* update = parse(R"([{"k":10,"v":25},{"k":99,"v":1}])");
    // An update that comes before the first full set is ignored, as the 0 below shows. Afterwards
    // it replaces key 10, leaves key 11 and adds key 99.
    params()->updateData(update);
    EXPECT_EQ(params()->getDataValue(10), 0);
    params()->setData(parse(R"([{"k":10,"v":20},{"k":11,"v":50}])"));
    params()->updateData(update);
    EXPECT_THAT((std::vector{params()->getDataValue(10), params()->getDataValue(11), params()->getDataValue(99)}),
                ElementsAre(25, 50, 1));
}

TEST_F(StoreTest, TheBagIsSortedAndDropsUnknownIds) {
    // Four of the seven ids have a master. `addItem` returns the size of the bag, so 103 makes it
    // 5 and the unknown 999 leaves it there. The order is not that of the ids: 102 and 103 come
    // before 101.
    items->setData(parse("[201, 104, 101, 0, -1, 999, 102]"));
    EXPECT_EQ(items->addItem(103, true), 5);
    EXPECT_EQ(items->addItem(999, true), 5);
    ASSERT_THAT(idsOf(items->getItem()), ElementsAre(102, 103, 101, 104, 201));
    EXPECT_TRUE(items->getItem()[1]->gained);

    // The callback removes items from the list being visited, and still all four medicines must be
    // reached and counted.
    EXPECT_EQ(items->getItem({QvMItem::ItemType::Medicine}, [&](QvOItem* item) { items->removeItem(item); }), 4);
    EXPECT_THAT(idsOf(items->getItem()), ElementsAre(201));
}

TEST_F(StoreTest, CapacitiesCountItemsNotBoxes) {
    items->setData(parse("[101]"));
    // Two boxes hold 3 + 4 = 7 items, and the 50 of the unknown id do not count. The filtered
    // visit also returns items, 3 for the one box of food.
    items->setBox(parse(R"({"201":3,"101":4,"999":50})"));
    EXPECT_THAT(idsOf(items->getItemBox()), ElementsAre(101, 201));
    EXPECT_EQ(items->getCountItemBox(101), 4);
    EXPECT_EQ(items->getItemBox({QvMItem::ItemType::Food}, [](QvOItemBox*) {}), 3);

    // Key 10 limits the bag and key 11 the boxes, both inclusive. The bag has 1 of 2, so one more
    // fits and two do not; the boxes have 7 of 10, so three more fit and four do not.
    params()->setData(parse(R"([{"k":10,"v":2},{"k":11,"v":10}])"));
    EXPECT_TRUE(items->checkAddItem(1));
    EXPECT_FALSE(items->checkAddItem(2));
    EXPECT_TRUE(items->checkAddItemBox(3));
    EXPECT_FALSE(items->checkAddItemBox(4));
}

TEST_F(StoreTest, AnUpdatedPieceMovesToTheLastSlotAndAnUnknownOneIsNotAdded) {
    equips->setData(parse(R"([{"i":500,"x":1},{"i":1002,"x":2},{"i":1001,"x":3},{"i":9,"x":4}])"));
    EXPECT_THAT(idsOf(equips->getEquip()), ElementsAre(1001, 1002, 500));
    // The pieces with serials 1 and 2 are carried in this order; serial 3 is owned but not
    // carried.
    for (const int serial : {1, 2}) equips->addHavingEquip(equips->getEquipWithID(serial));

    EXPECT_EQ(equips->updateData(parse(R"({"i":500,"x":8})")), nullptr);
    // Updating a piece that is not carried leaves the set alone. Updating serial 1 takes it out of
    // its slot and puts it at the end, so 1, 2 becomes 2, 1, and the new order is saved as well.
    equips->updateData(parse(R"({"i":1001,"x":3,"v":1})"));
    equips->updateData(parse(R"({"i":500,"x":1,"v":6})"));
    EXPECT_EQ(equips->getEquipWithID(1)->value, 6);
    EXPECT_THAT(storedParam().have_equip, ElementsAre(2, 1));

    EXPECT_EQ(equips->removeEquip(equips->getEquipWithID(2)), 2);
    EXPECT_THAT(storedParam().have_equip, ElementsAre(1));
}

TEST_F(StoreTest, ManyAtOnceComeOutAsOneAfterAnother) {
    // Two pieces share a serial and two a master, a carried serial stands twice, a piece changes its master, one
    // serial is updated twice, one names no piece and one no master.
    const char* owned = R"([{"i":500,"x":1},{"i":1002,"x":2},{"i":1001,"x":3},{"i":1001,"x":3,"v":9},{"i":500,"x":5}])";
    const char* updates = R"([{"i":1001,"x":3,"v":1},{"i":500,"x":1,"v":2},{"i":1002,"x":3,"v":3},{"i":500,"x":8},
                              {"i":9,"x":5},{"i":1001,"x":2,"v":4},{"i":500,"x":5,"v":5}])";
    const char* added = R"([{"i":1001,"x":6},{"i":500,"x":7},{"i":9,"x":8},{"i":1001,"x":9}])";
    // Pieces are written out in the order of the store, so a different order counts as a
    // difference. Helpers are packed as id times ten plus experience, which stays unambiguous
    // because the test's experience is below ten.
    const auto state = [&] {
        std::vector<std::string> pieces;
        for (const QvOEquip* piece : QvDEquip::getInstance()->getEquip()) {
            pieces.push_back(fmt::format("{}:{}:{}", piece->id.get(), piece->serial.get(), piece->value.get()));
        }
        const std::vector<int> ids = idsOf(QvDItem::getInstance()->getItem());
        std::vector<int> helperIds;
        for (const QvOHelper* helper : QvDHelper::getInstance()->getHelper()) {
            helperIds.push_back(helper->master->id * 10 + helper->experience);
        }
        const std::vector<QvInt>& set = QvDEquip::getInstance()->getHavingEquip();
        const std::vector<int> carried(set.begin(), set.end());
        return std::tuple(pieces, carried, storedParam().have_equip, ids, helperIds);
    };
    const auto start = [&] {
        QvDEquip::releaseInstance();
        QvDItem::releaseInstance();
        QvDHelper::releaseInstance();
        QvDEquip::getInstance()->setData(parse(owned));
        QvDItem::getInstance()->setData(parse("[102, 201]"));
        QvDHelper::getInstance()->setData(parse(R"([{"i":2,"e":1}])"));
        // The carried set also lives in the parameters, which are not released with the stores, so
        // it is emptied by hand before the second run.
        QvSystem::getInstance()->param.have_equip.clear();
        for (const int serial : {3, 1, 3, 2}) {
            QvDEquip::getInstance()->addHavingEquip(QvDEquip::getInstance()->getEquipWithID(serial));
        }
    };
    const std::vector<QvInt> bag = {101, 999, 104, 101, 102, 201};
    const char* newHelpers = R"([{"i":1,"e":2},{"i":2,"e":3},{"i":7},{"i":1,"e":4}])";

    // The first run takes the single calls as the measure. The second starts from the same state
    // and hands over the same rows at once, and must end with the same pieces, order, carried set
    // and saved set.
    start();
    for (const Json& piece : parse(updates)->children) QvDEquip::getInstance()->updateData(&piece);
    for (const Json& piece : parse(added)->children) QvDEquip::getInstance()->addData(&piece);
    for (const int id : bag) QvDItem::getInstance()->addItem(id, false);
    for (const Json& helper : parse(newHelpers)->children) QvDHelper::getInstance()->addData(&helper);
    const auto oneByOne = state();

    start();
    QvDEquip::getInstance()->updateAll(parse(updates));
    QvDEquip::getInstance()->addAll(parse(added));
    QvDItem::getInstance()->addItems(bag, false);
    QvDHelper::getInstance()->addAll(parse(newHelpers));
    EXPECT_EQ(state(), oneByOne);
}

TEST_F(StoreTest, TheSavedSetIsCutToWhatIsOwnedAndFits) {
    equips->setData(parse(R"([{"i":500,"x":1},{"i":500,"x":3},{"i":500,"x":4},{"i":500,"x":5}])"));
    params()->setData(parse(R"([{"k":21,"v":3}])"));
    QvSystem::getInstance()->param.have_equip = {1, 2, 3, 4, 5};
    equips->loadHavingEquip();
    // Serial 2 is not owned and is dropped before the limit of 3 is applied. Otherwise it would
    // use up a slot, and 4 would be missing.
    EXPECT_THAT(equips->getHavingEquip(), ElementsAre(1, 3, 4));
}

TEST_F(StoreTest, OnlyTheHelperTakenAlongHasItsLines) {
    writeTable("helper_talk", R"([{"i":1,"m":"a"},{"i":2,"m":"b"}])");
    const auto lineCounts = [] {
        return std::vector{QvDMaster::findHelper(1)->talks.size(), QvDMaster::findHelper(2)->talks.size()};
    };
    helpers->setData(parse(R"([{"i":2},{"i":1}])"));
    // The list is sorted, so the first entry is helper 1 although helper 2 was sent first. Only
    // the call with `true` saves its choice. The second call moves the lines to helper 2, yet 1
    // remains the saved helper.
    helpers->setHavingHelper(helpers->getHelper()[0], true);
    helpers->setHavingHelper(helpers->getHelper()[1], false);
    EXPECT_THAT(lineCounts(), ElementsAre(0, 1));
    EXPECT_EQ(storedParam().have_helper, 1);

    helpers->setData(parse(R"([{"i":1}])"));
    runFrames(1);
    // The choice comes from the saved parameters, so helper 1 gets its lines back and helper 2
    // loses them.
    helpers->loadHavingHelper(false);
    EXPECT_THAT(lineCounts(), ElementsAre(1, 0));

    // The helper taken along must show the new experience at once. Unlike a piece of equipment, a
    // helper that is not owned yet is added by the update.
    helpers->updateData(parse(R"({"i":1,"e":32})"));
    helpers->updateData(parse(R"({"i":2})"));
    EXPECT_EQ(helpers->getHavingHelper()->getLevel(), 3);
    EXPECT_EQ(helpers->getHelper().size(), 2u);
}

TEST_F(StoreTest, FriendsAreFoundByOpenIdAndStatus) {
    using enum QvOFriend::FriendStatus;
    QvDFriend* friends = QvDFriend::getInstance();
    // "a" is also the beginning of "ab", and "b" its end, so a search by part of the id would give
    // the wrong status.
    friends->setData(parse(R"([{"x":"ab","s":3},{"x":"a","s":2},{"x":"c","s":3}])"));
    EXPECT_EQ(friends->getCount(Friend), 2);
    EXPECT_EQ(friends->getFriendStatus(read<QvOProfile>(R"({"x":"a"})")), RequestReceived);
    EXPECT_EQ(friends->getFriendStatus(read<QvOProfile>(R"({"x":"b"})")), None);
}

TEST_F(StoreTest, EachMissionGroupShowsItsFirstOpenOrItsLastMission) {
    QvDMission* store = QvDMission::getInstance();
    const auto shown = [&](const std::string& missions) {
        store->setData(parse("[" + missions + "]"));
        return idsOf(store->getVisibleData());
    };
    for (const int lastDone : {1, 3}) {
        // The array starts in ascending order, because `next_permutation` reaches all six
        // arrangements only from there. Whatever the order of arrival, "o" decides: with mission 1
        // done the second is shown, with all three done the last.
        std::array order{1, 2, 3};
        const auto mission = [=](int n) { return Qv::format(R"({"x":%d,"o":%d,"d":%d})", n, n, n <= lastDone); };
        do {
            EXPECT_THAT(shown(mission(order[0]) + "," + mission(order[1]) + "," + mission(order[2])),
                        ElementsAre(lastDone == 1 ? 2 : 3));
        } while (std::ranges::next_permutation(order).found);
    }
    // At equal "o" mission 2 is shown although it is done and 1 is still open. Across groups the
    // open missions come first, and the finished one goes to the end.
    EXPECT_THAT(shown(R"({"x":1,"o":1},{"x":2,"o":1,"d":1})"), ElementsAre(2));
    EXPECT_THAT(shown(R"({"x":3,"g":3},{"x":1,"g":1,"d":1},{"x":2,"g":2})"), ElementsAre(2, 3, 1));
}

TEST_F(StoreTest, OnlyShownAndMetMissionsAwaitCollection) {
    params()->setData(parse(R"([{"k":7,"v":2}])"));
    // Only the first mission counts, with 2 of 2 reached. The second is met but hidden behind it,
    // the third needs 3, the fourth is already done, and the last asks for a value in group 2,
    // where none is set.
    QvDMission::getInstance()->setData(parse(R"([
        {"g":1,"o":1,"c":{"k":7,"v":2}}, {"g":1,"o":2,"c":{"k":7,"v":1}}, {"g":2,"c":{"k":7,"v":3}},
        {"g":3,"c":{"k":7,"v":1},"d":1}, {"g":4,"c":{"g":2,"k":7,"v":1}}])"));
    EXPECT_EQ(QvDMission::getInstance()->getCount(), 1);
}

TEST_F(StoreTest, PresentsAreFreshForSixteenSeconds) {
    QvDPresent* presents = QvDPresent::getInstance();
    EXPECT_FALSE(presents->checkUpdate());
    presents->setUpdateTime(Qv::getTime());
    wallclock::advance(15);
    EXPECT_TRUE(presents->checkUpdate());
    wallclock::advance(1);
    EXPECT_FALSE(presents->checkUpdate());
    // A time ahead of the clock does not count as fresh either, so a clock that was set back
    // cannot hold off the next update.
    presents->setUpdateTime(Qv::getTime() + 1);
    EXPECT_FALSE(presents->checkUpdate());
}

TEST_F(StoreTest, APresentLeavesOnlyTheListOfItsType) {
    QvDPresent* presents = QvDPresent::getInstance();
    presents->setGlobal(parse(R"([{"i":5,"x":"a"},{"x":"stray"},{"i":6}])"));
    presents->setPrivate(parse(R"([{"x":"b"}])"));
    // The row without "i" stays even though it is in the list handed over, since its type is not
    // that of the global presents. With the private one left untouched, the count over both lists
    // is 2.
    presents->removePresent(presents->getGlobal());
    EXPECT_EQ(presents->getGlobal().at(0)->personalId, "stray");
    EXPECT_EQ(presents->getCount(), 2);
}

TEST_F(StoreTest, ATradeCountIsReplacedOrAdded) {
    QvDTrade* trades = QvDTrade::getInstance();
    trades->setLog(parse(R"([{"i":1,"c":2}])"));
    // The logged count is a total, not an increase: 2 becomes 3, not 5. A trade without an entry
    // is added by an update and reads as 0 until then.
    trades->updateLogData(parse(R"({"i":1,"c":3})"));
    trades->updateLogData(parse(R"({"i":2,"c":1})"));
    EXPECT_THAT((std::vector{trades->getLogCount(1), trades->getLogCount(2), trades->getLogCount(3)}),
                ElementsAre(3, 1, 0));
}

}  // namespace
