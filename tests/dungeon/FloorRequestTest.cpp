/*
 * Runs the floor transition and the floor's error report against prepared server answers, then
 * inspects what was asked. A test sets an answer, starts a scene or an error, and calls settle
 * before it reads the recorded requests or the texts on screen.
 */
#include "data/store/QvDItem.h"
#include "dungeon/FloorTest.h"
#include "dungeon/floor/DungeonChanger.h"
#include "net/FakeServerTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// What the transition and the floor ask of the server.
class FloorRequest : public FloorTest, public FakeServerTest {
protected:
    // Frames and network take turns because an answer is handled in later frames, and handling it
    // may send a further request.
    static void settle() {
        for (int round = 0; round < 3; ++round) {
            runSeconds(1);
            http::waitUntilIdle();
        }
    }
};

TEST_F(FloorRequest, TablesWithoutAFloorToChooseAreFetchedAnew) {
    // The two answers differ only in "pd": with 0 no floor can be chosen and the error dialog
    // appears, with 1 play begins.
    const char* tables = R"("m": [{"v": 1, "pd": %d, "c": "001", "b": 11, "p": 1, "rs": 13, "fs": 2}])";
    answerWith(Qv::format(tables, 0));
    Director::getInstance()->replaceScene(DungeonChanger::createScene());
    settle();
    EXPECT_THAT(texts(), Contains("網絡錯誤"));

    answerWith(Qv::format(tables, 1));
    tapText("確定");
    settle();
    awaitTurn();
    // Confirming the dialog has to send a second request instead of reusing the useless tables.
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(FloorRequest, TheErrorReportDescribesTheFloor) {
    playInHall(R"([{"n": 1, "i": 102, "m": 1, "o": {"p": [2, 8]}}])");
    QvDItem::getInstance()->addItem(201, false);
    actors().addObjectItem(QvDMaster::findItem(101), {3, 4});
    me().hp = 17;
    floor().exceptionError(FloorError::Turn, "broken");
    settle();

    const JsonDocument params = json::parse(requests.at(0).params);
    const Json* report = json::member(params.get(), "error");
    EXPECT_EQ(json::getInt(report, "code"), 1000);
    EXPECT_EQ(json::getString(report, "msg"), "broken");
    EXPECT_EQ(json::getInt(json::member(report, "data"), "qi"), 503);
    EXPECT_THAT(requests.at(0).params, HasSubstr(R"("item":[201])"));

    // Each entry names a list in the report, a place in it and the numbers expected there. The
    // player comes first in "char", before the enemy.
    const struct {
        const char* list;
        std::size_t index;
        std::map<std::string, int> members;
    } entries[] = {
        {"map", 0, {{"i", 600}, {"s", static_cast<int>(map().getMap().size())}}},
        {"char", 0, {{"t", 2}, {"i", 1}, {"px", 5}, {"hp", 17}, {"hg", 100}}},
        {"char", 1, {{"t", 3}, {"i", 102}, {"px", 2}, {"py", 8}}},
        {"object", 0, {{"i", 0}, {"px", 3}, {"py", 4}}},
    };
    for (const auto& entry : entries) {
        const auto list = json::items(report, entry.list);
        // Stops the test before a missing entry would be read past the end of the list.
        ASSERT_LT(entry.index, list.size()) << entry.list;
        for (const auto& [key, value] : entry.members) {
            EXPECT_EQ(json::getInt(&list[entry.index], key), value) << entry.list << " " << key;
        }
    }
}

}  // namespace
