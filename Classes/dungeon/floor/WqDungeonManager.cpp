/*
 * Keeps the dungeon tables of a run and turns them into one furnished record per floor. The
 * setters fill the tables; `getDungeon` then narrows the dungeons to those that suit the floor,
 * prefers the one tied to the running quest and otherwise draws by weight. The chosen record is
 * the shared one from the table, not a copy, and `furnish` attaches enemies, items and shop to it
 * in place. Shop articles are drawn once, when the shop tables arrive, so asking for a floor again
 * shows the same article.
 */
#include "dungeon/floor/WqDungeonManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>

#include "data/master/QvMDungeon.h"
#include "data/master/QvMDungeonEnemy.h"
#include "data/master/QvMDungeonItem.h"
#include "data/master/QvMDungeonShop.h"
#include "data/master/QvMDungeonShopItem.h"
#include "data/master/QvMDungeonShopLevel.h"
#include "data/master/QvMQuest.h"
#include "data/store/QvDQuest.h"

namespace {

using FloorType = QvMDungeon::FloorType;

/// One of the records, each as likely as its `weight`; null when they weigh nothing.
template <class T>
T* drawByWeight(const RecordList<T>& records) {
    // The sum has 64 bits because many int weights together can exceed an int; only the roll is
    // capped at the int range. With weights 2, 3 and 5 and a roll of 4, the first record leaves 2
    // and the second leaves -1, so the second is taken.
    std::int64_t total = 0;
    for (const auto& record : records) total += record->weight;
    if (total < 1) return nullptr;

    std::int64_t left =
        rng::between(1, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    return findRecord(records, [&left](const T& record) { return (left -= record.weight) <= 0; });
}

/// `drawByWeight` over a list that does not change, at the cost of a search.
template <class T>
class WeightedDraw {
public:
    explicit WeightedDraw(RecordList<T> list) : records(std::move(list)) {
        // A weight may be negative, so the sums may fall; the first that reaches the roll is the first whose highest
        // sum so far reaches it.
        std::int64_t sum = 0;
        std::int64_t highest = std::numeric_limits<std::int64_t>::min();
        for (const auto& record : records) {
            sum += record->weight;
            // Weights 3, -2 and 4 give the sums 3, 1 and 5, and so the reaches 3, 3 and 5. A roll
            // of 3 finds the first record and a roll of 4 the third; the second can never be
            // drawn.
            highest = std::max(highest, sum);
            reach.push_back(highest);
        }
        total = sum;
    }

    T* draw() const {
        if (total < 1) return nullptr;
        const std::int64_t roll =
            rng::between(1, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
        // The binary search needs an ascending list, which the running maximum guarantees even
        // where the sums fall. Of equal reaches it finds the first, so a record that adds nothing
        // is passed over.
        const auto found = std::ranges::lower_bound(reach, roll);
        return found == reach.end() ? nullptr : records[found - reach.begin()].get();
    }

private:
    RecordList<T> records;
    std::vector<std::int64_t> reach;
    std::int64_t total = 0;
};

// Takes the list by value, so the filtering leaves the manager's own table whole.
template <class T>
RecordList<T> ofGroup(RecordList<T> records, int group) {
    std::erase_if(records, [group](const auto& record) { return record->group != group; });
    return records;
}

bool isKnown(FloorType type) {
    return type == FloorType::Ordinary || type == FloorType::HauntedHouse || type == FloorType::Paradise;
}

}  // namespace

void WqDungeonManager::reset() {
    dungeons.clear();
    dungeonEnemies.clear();
    dungeonItems.clear();
    shopLevels.clear();
}

void WqDungeonManager::setDungeon(const Json* array) {
    if (!hasChildren(array)) return;
    dungeons = readRecords<QvMDungeon>(array);
    // `getDungeon` takes the first record that names the quest, so this order makes the one of the
    // highest level win. Being stable, the sort keeps records of equal level in the order of the
    // answer.
    std::ranges::stable_sort(dungeons, std::greater(), [](const auto& dungeon) { return dungeon->level.get(); });
}

void WqDungeonManager::setDungeonEnemy(const Json* array) {
    if (hasChildren(array)) dungeonEnemies = readRecords<QvMDungeonEnemy>(array);
}

void WqDungeonManager::setDungeonItem(const Json* array) {
    if (hasChildren(array)) dungeonItems = readRecords<QvMDungeonItem>(array);
}

void WqDungeonManager::setDungeonShop(const Json* answer) {
    const auto levels = readRecords<QvMDungeonShopLevel>(json::member(answer, "s"));
    const auto shops = readRecords<QvMDungeonShop>(json::member(answer, "sm"));
    const auto articles = readRecords<QvMDungeonShopItem>(json::member(answer, "si"));
    // One missing table makes the others useless, so the shop floors from before stay until a
    // complete answer comes.
    if (levels.empty() || shops.empty() || articles.empty()) return;

    // The first shop of each id, and the articles of each group in their order.
    std::unordered_map<int, QvMDungeonShop*> shopOfId;
    for (const auto& shop : shops) shopOfId.try_emplace(shop->id, shop);
    std::unordered_map<int, RecordList<QvMDungeonShopItem>> articlesOfGroup;
    for (const auto& article : articles) articlesOfGroup[article->group].push_back(article);
    std::unordered_map<int, WeightedDraw<QvMDungeonShopItem>> drawOfGroup;
    // Builds a group's draw on first use and keeps it, since several floors may share a group. The
    // articles are moved out of the map, which is sound because each group passes here once. An
    // unknown group yields an empty list, and its draw gives null.
    const auto drawFrom = [&](int group) -> QvMDungeonShopItem* {
        auto draw = drawOfGroup.find(group);
        if (draw == drawOfGroup.end()) draw = drawOfGroup.try_emplace(group, std::move(articlesOfGroup[group])).first;
        return draw->second.draw();
    };

    shopLevels.clear();
    for (const auto& level : levels) {
        const auto shop = shopOfId.find(level->shopId);
        level->shop = shop == shopOfId.end() ? nullptr : shop->second;
        if (!level->shop) continue;
        level->article = drawFrom(level->articleGroup);
        // A floor is kept only with a shop, an article and that article's item; otherwise it has
        // no shop at all.
        if (level->article && level->article->item) shopLevels.push_back(level);
    }
}

QvMDungeon* WqDungeonManager::getDungeon() {
    const int floor = QvDQuest::getDungeonLevel();
    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    const RecordList<QvMDungeon> candidates = candidatesFor(floor);

    // A record made for the running quest goes before the draw, whatever its weight. Without a
    // quest the test fails for each candidate, and the weights decide.
    QvMDungeon* chosen =
        findRecord(candidates, [quest](const QvMDungeon& dungeon) { return quest && dungeon.questId == quest->id; });
    if (!chosen) chosen = drawByWeight(candidates);
    if (chosen) furnish(*chosen, floor);
    return chosen;
}

// The types compete side by side, each with its records of the highest level that the floor has reached.
RecordList<QvMDungeon> WqDungeonManager::candidatesFor(int floor) const {
    std::map<FloorType, int> bestLevel;
    for (const auto& dungeon : dungeons) {
        // On floor 7, ordinary records of levels 1, 5 and 10 give 5, and a haunted house of level
        // 3 gives 3. Both the ordinary records of level 5 and the haunted house then stay in the
        // draw.
        if (!isKnown(dungeon->type) || dungeon->level > floor) continue;
        bestLevel[dungeon->type] = std::max(bestLevel[dungeon->type], dungeon->level.get());
    }
    RecordList<QvMDungeon> candidates = dungeons;
    // Looking up a type with no record in reach enters it with 0, so its records of higher levels
    // are dropped.
    std::erase_if(candidates, [&bestLevel](const auto& dungeon) { return dungeon->level != bestLevel[dungeon->type]; });
    return candidates;
}

void WqDungeonManager::furnish(QvMDungeon& dungeon, int floor) const {
    // The record may be chosen again on a later floor; filling only empty lists keeps its enemies
    // and items from being added twice.
    if (dungeon.enemies.empty()) {
        for (const auto& enemy : ofGroup(dungeonEnemies, dungeon.enemyGroup)) dungeon.addEnemy(enemy);
    }
    if (dungeon.items.empty()) {
        for (const auto& item : ofGroup(dungeonItems, dungeon.itemGroup)) dungeon.addItem(item);
    }
    // The shop depends on the floor and not on the record, so the one from an earlier floor must
    // be cleared first. If several entries name this floor, the last one counts.
    dungeon.shop = nullptr;
    for (const auto& level : shopLevels) {
        if (level->floor == floor) dungeon.shop = level->getShop();
    }
}
