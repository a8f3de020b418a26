#pragma once

// A dungeon run on the sample content without a server, for tests and benchmarks. The packed content must be on the
// search paths.

#include "data/master/QvMDungeon.h"
#include "data/master/QvMDungeonEnemy.h"
#include "data/master/QvMDungeonItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvFormat.h"

namespace sample {

inline JsonDocument table(const std::string& name) { return json::parseFile("server/tables/" + name + ".json"); }

/// Loads the masters, and puts a strong character on the first floor of a quest without talks.
inline void startRun() {
    QvDMaster* masters = QvDMaster::getInstance();
    masters->setMap(table("map").get());
    masters->setOption(table("option").get());
    masters->setMob(table("mob").get());
    masters->setItem(table("item").get());
    masters->setSummon(table("summon").get());
    masters->setEquip(table("equip").get());
    masters->setHelper(table("helper").get());
    masters->setQuest(table("quest").get());
    QvDParam::getInstance()->setMaster(table("param").get());
    QvDParam::getInstance()->setData(json::parse(R"([{"k": 10, "v": 12}])").get());
    QvDUser::getInstance()->setData(json::parse(R"({"m": 100})").get());
    QvDMob::getInstance()->setData(
        json::parse(R"({"i": 1, "b": 1, "n": "小燈", "e": 50000, "h": -1, "g": -1, "ml": 60})").get());
    QvDQuest::getInstance()->setData(json::parse(R"({"s": 0, "qi": 503, "v": 1})").get());
    QvDQuest::getInstance()->setClear(json::parse(R"([{"i": 503, "c": 1}])").get());
}

/// A floor of the sample patterns. `members` and `enemies` are JSON as the server sends it.
inline QvMDungeon* floorRecord(const std::string& members, const std::string& enemies = "[]") {
    const std::string text = Qv::format(R"({%s, "c": "001", "b": 11, "p": 1, "rs": 13})", members);
    auto* record = readRecord<QvMDungeon>(json::parse(text).get());
    for (QvMDungeonEnemy* enemy : readRecords<QvMDungeonEnemy>(json::parse(enemies).get())) record->addEnemy(enemy);
    return record;
}

/// Builds the floor. Play starts half a second later.
inline void enter(QvMDungeon* record) {
    Director::getInstance()->replaceScene(DungeonScene::createScene(record));
    Director::getInstance()->step();
}

}  // namespace sample
