#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/QvMMultiItem.h"

/// A callback for any server call. Notes each time that it is called as one line: the code, then a number for every
/// further value (the size of a list, the key of goods, 1 or 0 for a record, a dash for a list that was not sent) or
/// the text.
class Outcome {
public:
    template <class... Values>
    void operator()(int code, const Values&... values) const {
        lines->push_back((std::to_string(code) + ... + (" " + describe(values))));
    }

    /// Waits until no request is in flight, and gives all calls since the last time, joined by "; ".
    std::string await() const;

private:
    static std::string describe(int number) { return std::to_string(number); }
    static std::string describe(const std::string& text) { return text.empty() ? "0" : text; }
    static std::string describe(const QvMMultiItem& goods) { return describe(goods.key.get()); }
    static std::string describe(const Ref* record) { return record ? "1" : "0"; }
    template <class T>
    static std::string describe(const std::vector<T>& list) {
        return std::to_string(list.size());
    }
    /// A dash for what the answer did not hold.
    template <class T>
    static std::string describe(const std::optional<T>& value) {
        return value ? describe(*value) : "-";
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};
