#pragma once

#include "data/Record.h"

class QvMMap : public Ref {
public:
    bool init(const Json* item);

    /// The name of a room-pattern file, without its folder.
    static std::string getPatternFileName(const std::string& patternName);
    /// The rooms of a pattern file; null unless it holds at least one, and when a room or the file holds more chips
    /// than the limits allow.
    static JsonDocument readPatterns(std::string_view text);
    /// A room pattern whose chips "d" are JSON text, as values. Chips of fewer than three numbers are left out.
    static ValueMap convertMapPattern(const Json* pattern);

    QvInt id;          ///< "i"
    std::string name;  ///< "n"
};
