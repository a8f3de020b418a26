#pragma once

#include "data/Record.h"

/// A parameter's value or, as a limit or a condition, a value that one of the player's counters is held against.
class QvMParam : public Ref {
public:
    static RecordList<QvMParam> makeVector(const Json* array);
    bool init(const Json* item);
    bool empty() const;

    /// The player's value of `key`.
    int getPlayerValue() const;
    /// As a limit: there is none, or the player's counter is still below it.
    bool allowsMore() const;

    /// The text of a bonus to one of the player's values; empty for other keys.
    static std::string getName(int key, int value);
    std::string getName() const { return getName(key, value); }

    QvInt group;  ///< "g"
    QvInt key;    ///< "k"
    QvInt value;  ///< "v"
};
