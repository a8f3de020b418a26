#pragma once

#include <algorithm>

#include "data/Record.h"

class QvSprite;

/// Small steps that several records and stores take. Nothing outside the data model needs them.
namespace records {

// Reading.

/// A number of things to draw, such as stars or slots: never more than a loop can make in a frame.
int readDrawnCount(const Json* item, std::string_view name);
/// A cell or room position, held far outside any floor but near enough for distances to fit an int.
Vec2 readCell(const Json& x, const Json& y);
/// The member's [x, y]; (0, 0) unless it has exactly two items.
Vec2 readPosition(const Json* item, std::string_view name);
/// The numbers of an array member.
std::vector<QvInt> readNumbers(const Json* item, std::string_view name);
/// Texts that answers bring are shown in rows and popups of a fixed size, so each is read only as long as the server
/// lets a player write one (in characters), or as any table of the game needs.
inline constexpr std::size_t kLongestName = 10;
inline constexpr std::size_t kLongestMobName = 8;
inline constexpr std::size_t kLongestMessage = 18;
inline constexpr std::size_t kLongestText = 200;
/// The member's text, cut to its first `most` characters; empty when it is absent or no string.
std::string readText(const Json* item, std::string_view name, std::size_t most = kLongestText);
/// These leave the field alone when the member is absent.
void readIfPresent(QvInt& field, const Json* item, std::string_view name);
void readIfPresent(std::string& field, const Json* item, std::string_view name, std::size_t most = kLongestText);

// Formulas.

/// Towards zero, held within the range of int; 0 for what is not a number.
int truncated(float value);
/// Held within the range of int.
int saturated(std::int64_t value);
/// The quadratic experience curve of mobs and helpers.
int experienceAtLevel(int level, float steepness);
int levelAtExperience(int experience, float steepness);
/// How far the experience is from one level's start to the next, in percent.
float progressPercent(int experience, int levelStart, int nextLevelStart);

// Pictures.

/// A file name from the server, or an empty one when it could lead out of the folder that it is looked for in.
std::string confined(const std::string& fileName);
/// The image, or else the fallback; null when neither can be had.
Sprite* imageOr(const std::string& path, const std::string& fallback);
/// Gives the sprite back, with nearest-neighbour filtering and the scale. Null stays null.
template <class T>
T* asPixelArt(T* sprite, float scale = 1) {
    if (sprite) {
        sprite->setNearestFilter();
        sprite->setScale(scale);
    }
    return sprite;
}
/// A mob's or helper's sprite, idling for ever; null when it cannot be had.
QvSprite* idleFigure(const std::string& baseName);

// The lists of stores.

template <class T>
const RecordList<T>& replace(RecordList<T>& list, const Json* array) {
    if (array) list = readRecords<T>(array);
    return list;
}

/// Says whether it did.
template <class T>
bool replaceIfAny(RecordList<T>& list, const Json* array) {
    if (hasChildren(array)) list = readRecords<T>(array);
    return hasChildren(array);
}

/// Reads a store's only record again, or for the first time. Null, and no change, for an empty item.
template <class T>
T* updateSingle(RefPtr<T>& record, const Json* item) {
    if (!hasChildren(item)) return nullptr;
    if (record) {
        record->init(item);
    } else {
        record = readRecord<T>(item);
    }
    return record;
}

/// Stable. Each record's key is worked out once, so the comparisons do not chase pointers to the masters.
template <class T, class KeyOf>
void sortByKey(RecordList<T>& list, KeyOf keyOf) {
    std::vector<std::pair<std::invoke_result_t<KeyOf, const T*>, std::size_t>> order;
    order.reserve(list.size());
    for (const T* record : list) order.emplace_back(keyOf(record), order.size());
    std::ranges::sort(order);

    RecordList<T> sorted;
    sorted.reserve(list.size());
    for (const auto& [key, position] : order) sorted.push_back(std::move(list[position]));
    list = std::move(sorted);
}

/// -1 when the record is not in the list.
template <class T>
int indexOf(const RecordList<T>& list, const T* record) {
    const auto found = std::find(list.begin(), list.end(), record);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The record stays alive to the end of the frame, as its remover often goes on using it.
template <class T>
void remove(RecordList<T>& list, const T* record) {
    const int index = indexOf(list, record);
    if (index < 0) return;
    pool::add(record);
    list.erase(list.begin() + index);
}

/// Takes a copy of the list, so the visitor may change the store's. Gives the number of records.
template <class T>
int visitIndexed(RecordList<T> list, const std::function<void(T*, int)>& visit) {
    int index = 0;
    for (T* record : list) visit(record, index++);
    return index;
}

/// Likewise, for the records that pass the test.
template <class T, class Test>
int visitIf(RecordList<T> list, Test test, const std::function<void(T*)>& visit) {
    std::erase_if(list, [&](const T* record) { return !test(*record); });
    for (T* record : list) visit(record);
    return static_cast<int>(list.size());
}

// Tallies: records of an `id` and a `count`.

template <class T>
T* findTally(const RecordList<T>& list, int id) {
    return findRecord(list, [id](const T& tally) { return tally.id == id; });
}

template <class T>
int countOf(const RecordList<T>& list, int id) {
    const T* tally = findTally(list, id);
    return tally ? tally->count.get() : 0;
}

template <class T>
void updateTally(RecordList<T>& list, const Json* item) {
    T* update = readRecord<T>(item);
    if (!update) return;
    if (T* held = findTally(list, update->id)) {
        held->count = update->count;
    } else {
        list.emplace_back(update);
    }
}

}  // namespace records
