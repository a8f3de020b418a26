#pragma once

#include <gmock/gmock.h>

#include "dungeon/actors/QvDGCharEnemy.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonMap.h"
#include "support/GameTest.h"
#include "support/SampleRun.h"

/// A real floor scene in a run on the sample content.
class FloorTest : public virtual GameTest {
protected:
    FloorTest() { sample::startRun(); }

    /// Starts play in one closed hall, whose spots reach from (1, 1) to (10, 10) but for the corners. The player stands
    /// at (5, 5) and the stairs at (9, 2). The enemies are numbered from 1.
    static void playInHall(const std::string& enemies = "[]") {
        std::string numbers;
        const JsonDocument list = json::parse(enemies);
        for (std::size_t number = 1; number <= list->children.size(); ++number) {
            numbers += Qv::format(number == 1 ? "%d" : ", %d", number);
        }
        const char* hall = R"("p": 2, "o": {"o": [[0, 0, 600]], "mp": [5, 5], "sp": [9, 2], "e": [%s]})";
        sample::enter(sample::floorRecord(Qv::format(hall, numbers), enemies));
        awaitTurn();
    }

    static void awaitTurn() {
        for (int frame = 0; frame < 1200 && !DungeonScene::isAwaitingInput(); ++frame) runFrames(1);
        ASSERT_TRUE(DungeonScene::isAwaitingInput());
    }

    static DungeonScene& floor() { return *DungeonScene::getInstance(); }
    static DungeonMap& map() { return *DungeonScene::getMapManager(); }
    static DungeonChar& actors() { return *DungeonScene::getCharManager(); }
    static QvDGCharMe& me() { return *DungeonScene::getMe(); }
    static QvDGCharEnemy& enemy(int index) { return *actors().getEnemy().at(index); }
};
