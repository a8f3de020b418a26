#pragma once

#include <unordered_map>

#include "data/Record.h"

/// The records of a master table in their order, with an index by `id`.
template <class T>
class MasterList {
public:
    void assign(RecordList<T> newRecords) {
        records = std::move(newRecords);
        index.clear();
        index.reserve(records.size());
        for (const auto& record : records) index.try_emplace(record->id, record);
    }

    /// The first record of that id; null when there is none.
    T* find(int id) const {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    }

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }
    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    T* operator[](std::size_t position) const { return records[position]; }

private:
    RecordList<T> records;
    std::unordered_map<int, T*> index;
};
