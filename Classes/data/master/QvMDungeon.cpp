/*
 * Reads one kind of floor and later draws its enemies and items. `init` fills only the floor's own
 * fields; the entries come afterwards through `addEnemy` and `addItem`, which also keep the weight
 * totals that the random draws divide by. Both draws follow one path: fixed numbers, if the floor
 * has them, replace the random draw altogether, and entries whose master record is missing are
 * passed over.
 */
#include "data/master/QvMDungeon.h"

#include <algorithm>
#include <unordered_map>

#include "data/RecordSupport.h"
#include "frame/Qv.h"

namespace {

constexpr const char* kChipFolder = "009";
// Both lie far beyond any real floor. They keep a damaged record from hanging the game or overflowing its positions.
constexpr int kMostOfAKind = 200;
constexpr int kLargestRoom = 1000;

QvMDungeon::CountRange readRange(const Json* item, std::string_view name) {
    const auto bounds = json::items(item, name);
    // A missing or short array gives 0 to 0, so nothing is drawn. Only the upper side is capped
    // here, as the draw loops already treat a negative count as none.
    if (bounds.size() < 2) return {};
    return {std::min(QvInt::JtoI(&bounds[0]), kMostOfAKind), std::min(QvInt::JtoI(&bounds[1]), kMostOfAKind)};
}

template <class Entry>
Entry* findByNumber(const RecordList<Entry>& entries, int number) {
    return findRecord(entries, [number](const Entry& entry) { return entry.number == number; });
}

/// What `findByNumber` gives for each number, for many lookups at once.
template <class Entry>
std::unordered_map<int, Entry*> byNumber(const RecordList<Entry>& entries) {
    std::unordered_map<int, Entry*> found;
    // `try_emplace` keeps the entry already there, so of duplicate numbers the first wins, just as
    // in `findByNumber`.
    for (Entry* entry : entries) found.try_emplace(entry->number, entry);
    return found;
}

template <class Entry>
Entry* lookUp(const std::unordered_map<int, Entry*>& entries, int number) {
    const auto found = entries.find(number);
    return found == entries.end() ? nullptr : found->second;
}

template <class Entry>
Entry* drawByWeight(const RecordList<Entry>& entries, int weightTotal) {
    // Without this, an empty list or one of zero weights would divide by zero below.
    if (weightTotal == 0) return nullptr;
    const int roll = rng::rand() % weightTotal;
    std::int64_t sum = 0;
    // The test carries a running sum, so it relies on the entries being tested in list order up to
    // the first match. Weights of 10 and 30 total 40: rolls 0 to 9 take the first entry, 10 to 39
    // the second.
    return findRecord(entries, [&](const Entry& entry) { return (sum += entry.weight) > roll; });
}

}  // namespace

int QvMDungeon::CountRange::draw() const { return rng::between(min, max); }

bool QvMDungeon::init(const Json* item) {
    if (!item) return false;
    level = QvInt::JtoI(item, "v");
    type = FloorType{QvInt::JtoI(item, "t")};
    weight = QvInt::JtoI(item, "pd");
    questId = QvInt::JtoI(item, "qi");
    enemyGroup = QvInt::JtoI(item, "eg");
    enemyCount = readRange(item, "ec");
    itemGroup = QvInt::JtoI(item, "ig");
    itemCount = readRange(item, "ic");
    trapCount = readRange(item, "tc");
    pattern = QvInt::JtoI(item, "p");
    roomSize = std::clamp(QvInt::JtoI(item, "rs"), -kLargestRoom, kLargestRoom);
    roomLimit = QvInt::JtoI(item, "fs");
    chipSheet = records::readText(item, "c");
    music = QvInt::JtoI(item, "b");

    const Json* fixed = json::member(item, "o");
    noStairs = QvInt::JtoI(fixed, "s");
    stairsPosition = records::readPosition(fixed, "sp");
    startPosition = records::readPosition(fixed, "mp");
    fixedEnemies = records::readNumbers(fixed, "e");
    fixedItems = records::readNumbers(fixed, "i");
    fixedRooms = readValues<QvDGMapData>(json::member(fixed, "o"));
    // An entry that was no array of three stays empty and is dropped here, and so is one whose
    // number equals `kNoChip`.
    std::erase_if(fixedRooms, std::mem_fn(&QvDGMapData::empty));

    // Reseeds the generator with the time whenever a floor is read, so a sequence started before
    // this call does not continue after it.
    rng::srand(Qv::getTime());
    return true;
}

std::string QvMDungeon::getPathChipPLIST() const {
    return Qv::format("%s/%s.plist", kChipFolder, records::confined(chipSheet));
}

std::string QvMDungeon::getPathChipPVRCCZ() const {
    return Qv::format("%s/%s.pvr.ccz", kChipFolder, records::confined(chipSheet));
}

void QvMDungeon::addEnemy(QvMDungeonEnemy* enemy) {
    // The total must grow with the list: an entry pushed straight into `enemies` would not widen
    // the range of the roll.
    enemyWeightTotal += enemy->weight;
    enemies.emplace_back(enemy);
}

void QvMDungeon::addItem(QvMDungeonItem* item) {
    itemWeightTotal += item->weight;
    items.emplace_back(item);
}

QvMDungeonEnemy* QvMDungeon::getEnemyWithNo(int number) const { return findByNumber(enemies, number); }

QvMDungeonItem* QvMDungeon::getItemWithNo(int number) const { return findByNumber(items, number); }

void QvMDungeon::getEnemyRamdom(const std::function<void(QvMDungeonEnemy*)>& place) const {
    // An entry whose mob is unknown to this client has nothing to show.
    if (!fixedEnemies.empty()) {
        // The list may name one number several times, and each mention places the entry again.
        const auto enemyOfNumber = byNumber(enemies);
        for (const int number : fixedEnemies) {
            QvMDungeonEnemy* enemy = lookUp(enemyOfNumber, number);
            if (enemy && enemy->mob) place(enemy);
        }
        return;
    }

    // Entries are drawn with replacement, so one may come up repeatedly. A draw that hits an
    // unknown mob still uses up its turn, so fewer enemies than the drawn count may appear.
    for (int left = enemyCount.draw(); left > 0; --left) {
        QvMDungeonEnemy* enemy = drawByWeight(enemies, enemyWeightTotal);
        if (enemy && enemy->mob) place(enemy);
    }
}

void QvMDungeon::getItemRamdom(const std::function<void(QvMDungeonItem*)>& place) const {
    const auto placeIfKnown = [&](QvMDungeonItem* entry) {
        if (entry && entry->item) place(entry);
    };
    if (!fixedItems.empty()) {
        const auto itemOfNumber = byNumber(items);
        for (const int number : fixedItems) placeIfKnown(lookUp(itemOfNumber, number));
        return;
    }

    for (int left = itemCount.draw(); left > 0; --left) placeIfKnown(drawByWeight(items, itemWeightTotal));
}
