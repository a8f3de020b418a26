/*
 * Builds floors from JSON records, some with a room pattern file, and checks that they can be
 * walked, that broken ones are reported, and how light, items and the minimap behave on a finished
 * floor. The seed and the pattern file have to be in place before sample::enter, which builds the
 * floor from them. Later checks read the result through map(), actors() and floor(). Tests that
 * need known positions use playInHall instead of a random floor.
 */
#include <deque>
#include <set>

#include "data/master/QvMMap.h"
#include "dungeon/FloorTest.h"
#include "dungeon/actors/QvDGObject.h"
#include "dungeon/floor/DungeonMapInfo.h"
#include "dungeon/floor/FloorReport.h"
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"

using testing::Contains;
using testing::EndsWith;

namespace {

class FloorGeneration : public FloorTest {
protected:
    /// The floor records below name this file as pattern 99.
    void writePatterns(const std::string& text) const {
        // The reader undoes these two steps in reverse, so the text is combined with the key first
        // and encoded afterwards.
        const std::string scrambled = Qv::base64encode(Qv::XOR(text, QvSettings::get().asset.roomKey));
        writeFile("011/" + QvMMap::getPatternFileName("99"), scrambled);
    }

    static bool canWalk(Vec2 from, Vec2 to) {
        std::set<const QvDGSpot*> seen;
        // A breadth-first walk from cell to neighbouring cell. Cells without a spot and blocked
        // ones are dropped, and a spot spreads only the first time it is seen, which is what ends
        // the loop. A blocked goal counts as out of reach.
        for (std::deque<Vec2> open{from}; !open.empty(); open.pop_front()) {
            const QvDGSpot* spot = map().getSpotWithMapPosition(open.front());
            if (!spot || spot->spotType == QvDGSpot::Type::Blocked || !seen.insert(spot).second) continue;
            if (spot->mapPosition == to) return true;
            for (Vec2 facing : QvDGChar::getAllAngle())
                open.push_back(QvDGChar::getAnglePosition(open.front(), facing));
        }
        return false;
    }
};

TEST(FloorGeometry, PositionsConvertBothWays) {
    EXPECT_EQ(DungeonMap::convertMapToPos({3, 5}), Vec2(-64, -128));
    for (const Vec2 cell : {Vec2(0, 0), Vec2(3, 5), Vec2(10, 2), Vec2(142, 90)}) {
        EXPECT_EQ(DungeonMap::convertPosToMap(DungeonMap::convertMapToPos(cell)), cell);
    }
}

TEST(FloorGeometry, GridDistanceIsLopsided) {
    // An offset and its opposite may differ: (1, 0) is 2 away but (-1, 0) only 1, and (2, 2) is 5
    // away but (-2, -2) only 3.
    const std::pair<Vec2, int> cases[] = {{{0, 0}, 0}, {{-1, 0}, 1}, {{0, -1}, 1}, {{1, 0}, 2},   {{-1, -1}, 1},
                                          {{1, 1}, 3}, {{1, -1}, 2}, {{2, 0}, 3},  {{-2, -2}, 3}, {{2, 2}, 5}};
    for (const auto& [offset, distance] : cases) {
        EXPECT_EQ(DungeonMap::getDistance(Vec2(7, 7) + offset, {7, 7}), distance) << offset.x << ", " << offset.y;
    }
}

TEST_F(FloorGeneration, TheStairsCanBeReachedOverManySeeds) {
    for (int seed = 1; seed <= 60; ++seed) {
        rng::seed(seed);
        // Runs through the limits 2 to 7, ten seeds for each; seed 1 gives 3 and seed 6 gives 2.
        const int roomLimit = 2 + seed % 6;
        sample::enter(sample::floorRecord(Qv::format(R"("fs": %d)", roomLimit)));
        // A single room would make the walk to the stairs prove little about gates and passages.
        ASSERT_GE(map().getRoom().size(), 2u) << "seed " << seed;
        ASSERT_TRUE(canWalk(me().mapPosition, actors().getObjectTypeStepBar()->mapPosition)) << "seed " << seed;
    }
}

TEST_F(FloorGeneration, GatesMeetAndStayOnTheGrid) {
    for (int seed = 1; seed <= 4; ++seed) {
        rng::seed(seed);
        // Room positions run from 0 to 10 and from 0 to 6, so 77 is as many rooms as the grid has
        // places.
        sample::enter(sample::floorRecord(R"("fs": 77)"));
        for (const QvDGRoom* room : map().getRoom()) {
            EXPECT_FALSE(room->roomPosition.x == 10 && (room->gate & QvDGRoom::East));
            EXPECT_FALSE(room->roomPosition.y == 6 && (room->gate & QvDGRoom::South));
            // Looking west and north from every room meets each pair of neighbours once. Where
            // there is no neighbour the pointer is null, and the room must not have a gate on that
            // side.
            const QvDGRoom* west = map().getRoomWithRoomPosition(room->roomPosition - Vec2(1, 0));
            const QvDGRoom* north = map().getRoomWithRoomPosition(room->roomPosition - Vec2(0, 1));
            // The two gates are different bits, so they are compared as truth values.
            EXPECT_EQ(bool(room->gate & QvDGRoom::West), west && (west->gate & QvDGRoom::East));
            EXPECT_EQ(bool(room->gate & QvDGRoom::North), north && (north->gate & QvDGRoom::South));
        }
    }
}

TEST_F(FloorGeneration, SpotsTakeTheirTypeFromTheFirstChipOfEachCell) {
    // Two rows of floor; (1, 0) also holds a wall that comes second, and the second room starts at column 6.
    writePatterns(R"([{"x": 1, "d": [[0,0,1], [1,0,1], [1,0,2], [2,0,31], [3,0,1], [4,0,32], [5,0,1], [3,4], [9,9,-1],
                                     [0,1,1], [1,1,1], [2,1,1], [3,1,1], [4,1,1], [5,1,1], [0,2,1], [1,2,5]]},
                      {"x": 2, "d": []}])");
    sample::enter(sample::floorRecord(R"("p": 99, "rs": 6, "o": {"o": [[0,0,1], [1,0,1], [2,0,2], [0,3,7]]})"));

    // The room at (2, 0) has an empty pattern and the one at (0, 3) names the missing pattern 7,
    // so neither widens the map.
    EXPECT_EQ(map().size, Size(2, 1));
    // Pattern 1 lists 17 chips. [3,4] lacks its third number and [9,9,-1] has a negative one;
    // without these two, 15 chips in each of two rooms make 30.
    EXPECT_EQ(map().getMap().size(), 30u);
    using enum QvDGSpot::Type;
    const QvDGSpot::Type types[] = {Plain, Blocked, Plain, Passage, Plain, BetweenRooms, Plain};
    for (int x = 0; x < std::ssize(types); ++x) {
        ASSERT_TRUE(map().getSpotWithMapPosition({x, 0})) << x;
        EXPECT_EQ(map().getSpotWithMapPosition({x, 0})->spotType, types[x]) << x;
    }
    EXPECT_FALSE(map().getSpotWithMapPosition({0, 1}));
    // Negative zero equals zero, and the lookup must not tell them apart, as a key made from the
    // printed number or its bits would.
    EXPECT_TRUE(map().getMapWithMapPosition({-0.0f, 0}));
}

TEST_F(FloorGeneration, APatternFileMayBeAsLongAsItsChipsMayTakeAndNotAByteLonger) {
    // The rooms of the test above, with a name that makes the JSON as long as the chips allowed may take.
    std::string rooms = R"([{"x": 1, "n": "", "d": [[0,0,1], [1,0,1], [2,0,1], [3,0,1], [4,0,1], [5,0,1]]},
                           {"x": 2, "d": []}])";
    const std::size_t most =
        QvMMap::kMostBytesPerChip * static_cast<std::size_t>(QvSettings::get().limits.patternChips);
    // The six characters skipped are the name's key and opening quote, so the filling lands inside
    // the empty string and the JSON stays valid. It brings the text to exactly the permitted
    // length, provided the rooms alone are shorter.
    rooms.insert(rooms.find(R"("n": ")") + 6, most - rooms.size(), 'a');
    const std::string file = Qv::base64encode(Qv::XOR(rooms, QvSettings::get().asset.roomKey));
    ASSERT_EQ(file.size(), QvMMap::mostPatternFileBytes());
    // The byte past the bound is one that decoding passes over.
    for (const std::string& bytes : {file, file + "\n"}) {
        SCOPED_TRACE(bytes.size());
        std::vector<std::string> damaged;
        eng::files::setDamageHandler([&damaged](const std::string& name) { damaged.push_back(name); });
        writeFile("011/" + QvMMap::getPatternFileName("99"), bytes);
        sample::enter(sample::floorRecord(R"("p": 99, "rs": 6, "o": {"o": [[0,0,1], [1,0,1], [2,0,2]]})"));
        runSeconds(1);
        // The handler refers to the local list, so it is taken out before the list goes away.
        eng::files::setDamageHandler({});
        const bool read = bytes.size() == file.size();
        // The longer file is reported once as damaged and the floor ends in the error state; the
        // file at the bound loads without a report.
        EXPECT_EQ(damaged.size(), read ? 0U : 1U);
        if (read) {
            EXPECT_EQ(map().size, Size(2, 1));
        } else {
            EXPECT_EQ(floor().playState, PlayState::Error);
        }
    }
}

/// A room pattern of floor chips in rows of 100.
std::string roomOf(int chips) {
    std::string room = R"({"x": 1, "t": 0, "d": [)";
    // Chip 250, for instance, lands at column 50 of row 2.
    for (int chip = 0; chip < chips; ++chip)
        room += fmt::format("{}[{}, {}, 1]", chip ? "," : "", chip % 100, chip / 100);
    return room + "]}";
}

TEST_F(FloorGeneration, AFloorThatCannotBeBuiltIsReportedAndNeverPlayed) {
    // A floor makes a sprite of every chip.
    const std::string tooManyChips = "[" + roomOf(QvSettings::get().limits.roomChips + 1) + "]";
    const struct {
        std::string patterns;
        const char* members;
        int code;
        bool hasRooms;
    } cases[] = {
        {"[{", R"("p": 99, "fs": 3)", FloorError::NoFloor, false},
        {"[]", R"("p": 99, "fs": 3)", FloorError::NoFloor, false},
        {"[]", R"("fs": 0)", FloorError::NoFloor, false},
        {R"([{"x": 1, "d": [[0, 0, 2]]}])", R"("p": 99, "fs": 1)", FloorError::Characters, true},
        {tooManyChips, R"("p": 99, "fs": 1)", FloorError::NoFloor, false},
    };
    for (const auto& [patterns, members, code, hasRooms] : cases) {
        SCOPED_TRACE(patterns.substr(0, 40));
        std::vector<std::string> requests;
        // Set before the floor is entered, since the failure sends its request from there. The
        // empty response keeps the test off the network.
        http::setTransport([&requests](const HttpRequest& request) {
            requests.push_back(request.url);
            return HttpResponse{};
        });
        writePatterns(patterns);
        sample::enter(sample::floorRecord(members));
        http::waitUntilIdle();
        runSeconds(2);

        EXPECT_EQ(floor().playState, PlayState::Error);
        EXPECT_THAT(requests, Contains(EndsWith("/error")));
        EXPECT_THAT(texts(), Contains(EndsWith(Qv::format("[ %d ]", code))));
        const ValueMap report = makeFloorReport(code, "");
        // Even when nothing was built, each part has to be present as a list.
        for (const char* part : {"map", "char", "object", "item"}) {
            SCOPED_TRACE(part);
            ASSERT_TRUE(report.contains(part));
            EXPECT_EQ(report.at(part).getType(), Value::Type::Vector);
        }
        EXPECT_EQ(report.at("map").asVector().empty(), !hasRooms);
    }
}

TEST_F(FloorGeneration, TheErrorReportGivesPositionsAsNumbersWithFractions) {
    playInHall(R"([{"n": 1, "i": 101, "m": 1, "o": {"p": [8, 5]}}])");
    actors().addObjectItem(QvDMaster::findItem(101), {4, 5});
    const ValueMap report = makeFloorReport(FloorError::Characters, "");
    for (const char* part : {"map", "char", "object"}) {
        SCOPED_TRACE(part);
        // An empty part would let the loop below pass without checking anything; the enemy and the
        // item placed above fill the lists.
        ASSERT_FALSE(report.at(part).asVector().empty());
        for (const Value& entry : report.at(part).asVector()) {
            EXPECT_EQ(entry.asMap().at("i").getType(), Value::Type::Int);
            EXPECT_EQ(entry.asMap().at("px").getType(), Value::Type::Float);
            EXPECT_EQ(entry.asMap().at("py").getType(), Value::Type::Float);
        }
    }
    const std::string me = Qv::encodeJSON(report.at("char").asVector().at(0).asMap());
    // Whole positions keep their decimals in the JSON too, so a 5 is written as 5.0000000.
    EXPECT_THAT(me, testing::HasSubstr(R"("px":5.0000000,"py":5.0000000)"));
    EXPECT_THAT(me, testing::HasSubstr(R"("t":2)"));
}

TEST_F(FloorGeneration, TheLightFlickersAroundThePlayerAndFadesBeyondItsRange) {
    playInHall();
    QvDGMap* near = map().getMapWithMapPosition({5, 5});
    QvDGMap* far = map().getMapWithMapPosition({6, 6});
    near->lightUp(5, 3);
    // Here 6 exceeds the 5, and the chip ends up unlit, while the nearer one with 3 stays lit.
    far->lightUp(5, 6);
    runSeconds(1);
    EXPECT_EQ(near->chipSprite->getColor().r, 185);
    EXPECT_EQ(far->chipSprite->getColor(), QvDGMap::kUnlit);
    // The near chip goes from 185 to about 150 without another call, so the light keeps changing
    // by itself.
    runSeconds(1.5f);
    EXPECT_NEAR(near->chipSprite->getColor().r, 150, 1);

    map().lightDownMap();
    runSeconds(1);
    EXPECT_EQ(near->chipSprite->getColor(), QvDGMap::kUnlit);
}

TEST_F(FloorGeneration, ADroppedItemTakesTheNextSpotWithoutAnItem) {
    playInHall();
    for (const Vec2 expected : {Vec2(5, 5), Vec2(4, 5), Vec2(4, 4), Vec2(5, 4)}) {
        // The search starts from (5, 5) every time. Each round puts an item on the spot it found,
        // so the next one has to move on to the following neighbour.
        const QvDGSpot* spot = map().getSpotWithMapPositionCircle({5, 5});
        ASSERT_EQ(spot->mapPosition, expected);
        actors().addObjectItem(QvDMaster::findItem(101), spot->mapPosition);
    }
}

TEST_F(FloorGeneration, TheMinimapHasOneIconForEachNode) {
    playInHall(R"([{"n": 1, "i": 101, "m": 1, "o": {"p": [8, 5]}}])");
    DungeonMapInfo* minimap = DungeonScene::getMapInfo();
    EXPECT_EQ(minimap->_convertMapPosition({4, 2}), Vec2(584, 548));
    // The enemy got its icon when it was placed, so a second one is refused.
    EXPECT_FALSE(minimap->addIconNode(&enemy(0), 2));

    const std::size_t withIcon = minimap->getChildren().size();
    actors().dieEnemy(&enemy(0));
    // Checked without running a frame: the icon must go together with the enemy, not at some later
    // update.
    EXPECT_EQ(minimap->getChildren().size(), withIcon - 1);
}

}  // namespace
