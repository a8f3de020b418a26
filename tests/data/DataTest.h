/*
 * Provides the fixture on which the data tests stand: a master cache filled from JSON in the
 * constructor, and helpers that turn text into records and records or labels into comparable
 * lists. The tests count on the numbers given here, such as the five floors of quest 12 or the fox
 * that evolves at level 10, so a change to a master shifts expected values elsewhere. Parsed
 * documents stay with the fixture, which keeps pointers into them valid.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "frame/QvCodec.h"
#include "frame/QvMenuChild.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A game with a handful of masters.
class DataTest : public GameTest {
protected:
    DataTest() {
        cache()->setMap(parse(R"([{"i":1,"n":"竹林"}])"));
        // Key 111 occurs in both tables under different names, so a lookup that ignores "t" would
        // be noticed. The four-character short name is longer than an icon shows.
        cache()->setOption(parse(R"([{"t":1,"k":111,"n":"攻擊","sn":"攻","d":1},
                                     {"t":1,"k":112,"n":"猛攻","sn":"一二三四","d":2},
                                     {"t":2,"k":111,"n":"回復","sn":"回復","d":0}])"));
        cache()->setMob(parse(R"([{"i":1,"n":"狐","m":8,"e":30,"h":100,"a":100,"d":90,"ei":2,"ev":10,"es":40},
                                  {"i":2,"n":"大狐","m":2,"e":0,"h":5000}])"));
        cache()->setItem(parse(R"([{"i":1,"n":"錢","t":0},
                                   {"i":101,"n":"藥草","t":1,"r":1}, {"i":102,"n":"靈藥","t":1,"r":5},
                                   {"i":103,"n":"野草","t":1,"r":1}, {"i":104,"n":"丸","t":1,"k":1,"r":5},
                                   {"i":201,"n":"飯糰","t":2,"r":2}, {"i":401,"n":"鈴","t":4,"eo":{"do":1}}])"));
        cache()->setEquip(parse(R"([{"i":1001,"n":"刀","t":1,"r":3,"v":30,"mv":5},
                                    {"i":1002,"n":"槍","t":1,"r":4,"eo":{"ri":201}}, {"i":500,"n":"盾","t":2}])"));
        cache()->setHelper(parse(R"([{"i":1,"n":"燈","r":4,"mv":99,"o":[{"k":111,"v":2,"e":1},{"k":111,"v":5,"e":3}]},
                                     {"i":2,"n":"蛙","mv":10}])"));
        cache()->setQuest(parse(R"([{"i":12,"n":"初陣","m":1,"s":1,"v":5,"f":"去吧",
                                     "r1":{"t":6,"v":5},"r2":{"t":2,"v":100}},
                                    {"i":601,"ei":3,"n":"祭","v":3,"o":{"h":{"i":2},"dl":{"k":401,"v":3}}}])"));
    }

    static QvDMaster* cache() { return QvDMaster::getInstance(); }
    static QvDParam* params() { return QvDParam::getInstance(); }

    /// The document lives as long as the test.
    const Json* parse(std::string_view text) {
        documents.push_back(json::parse(text));
        // ASSERT cannot be used in a function that returns a value, so text that fails to parse is
        // reported and the test goes on.
        EXPECT_TRUE(documents.back()) << text;
        return documents.back().get();
    }

    template <class T>
    RefPtr<T> read(std::string_view text) {
        return readRecord<T>(parse(text));
    }

    // The text is written as it stands, without a check or a version entry, so a test can also
    // plant a broken table.
    static bool writeTable(const std::string& table, std::string_view text) {
        return Qv::saveFile(QvDMaster::getMasterFileName(table), text);
    }

    template <class List>
    static std::vector<int> idsOf(const List& records) {
        std::vector<int> ids;
        // Entries are dereferenced unchecked, so the list must hold no null.
        for (const auto& record : records) ids.push_back(record->id);
        return ids;
    }

    static std::vector<std::string> textsOf(Node* root) {
        std::vector<std::string> found;
        for (const Label* label : findAll<Label>(root)) found.push_back(label->getText());
        return found;
    }

private:
    std::deque<JsonDocument> documents;
};
