#pragma once

#include "data/Record.h"

class QvMMap : public Ref {
public:
    bool init(const Json* item);

    /// The name of a room-pattern file, without its folder.
    static std::string getPatternFileName(const std::string& patternName);
    /// What a pattern file's JSON may take for each chip that the limits allow it, rooms and all: the file's rooms
    /// take some nine bytes for each of their chips. A longer file is refused before it is decoded.
    static constexpr std::size_t kMostBytesPerChip = 64;
    /// The longest that a pattern file may be: the Base64 of that JSON, which is known before a byte of it is read.
    static std::size_t mostPatternFileBytes();
    /// The rooms of a pattern file; null unless it holds at least one, when a room or the file holds more chips than
    /// the limits allow, and when the file is longer than its chips may take.
    static JsonDocument readPatterns(std::string_view text);
    /// A room pattern whose chips "d" are JSON text, as values. Chips of fewer than three numbers are left out.
    static ValueMap convertMapPattern(const Json* pattern);

    QvInt id;          ///< "i"
    std::string name;  ///< "n"
};
