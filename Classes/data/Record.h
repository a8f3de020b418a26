#pragma once

#include <string>
#include <vector>

#include "frame/QvCommon.h"
#include "frame/QvInt.h"

// What all records share. A record's `init` reads one JSON item and fails only for a null item or a master that cannot
// be linked; an absent key gives 0 or an empty text. A field's comment starts with its key on the wire, in which
// "eo.bh" means "bh" inside the object "eo".
//
// A store's setter that *replaces* keeps the old list for a null item, and empties it for an empty array. One that
// *replaces if any* keeps the old list for both. Elements that cannot be read are dropped.

class QvMenuChild;

template <class T>
using RecordList = std::vector<RefPtr<T>>;

/// An enumeration under the guard of a `QvInt`. Compares, switches and passes as the enumeration.
template <class Enum>
class QvEnum {
public:
    QvEnum() = default;
    QvEnum(Enum value) : number(static_cast<int>(value)) {}
    explicit QvEnum(int value) : number(value) {}

    operator Enum() const { return static_cast<Enum>(toInt()); }
    int toInt() const { return number; }

private:
    QvInt number;
};

/// A pooled record; null when the item cannot be read as one.
template <class T>
T* readRecord(const Json* item) {
    return item ? makeInit<T>(item) : nullptr;
}

/// One record for each child of the item that can be read, in order.
template <class T>
RecordList<T> readRecords(const Json* array) {
    RecordList<T> records;
    for (const Json& element : json::items(array)) {
        if (T* record = readRecord<T>(&element)) records.emplace_back(record);
    }
    return records;
}

/// As `readRecords`, for value records.
template <class T>
std::vector<T> readValues(const Json* array) {
    std::vector<T> values;
    for (const Json& element : json::items(array)) {
        if (T value; value.init(&element)) values.push_back(std::move(value));
    }
    return values;
}

/// False for a null item, a scalar, and an empty array or object.
inline bool hasChildren(const Json* item) { return !json::items(item).empty(); }

/// The first record that passes the test; null when none does.
template <class List, class Test>
auto findRecord(const List& records, Test test) -> decltype(records.begin()->get()) {
    for (const auto& record : records) {
        if (test(*record)) return record;
    }
    return nullptr;
}
