#pragma once

#include "data/Record.h"

class QvMMap : public Ref {
public:
    bool init(const Json* item);

    /// The name of a room-pattern file, without its folder.
    static std::string getPatternFileName(const std::string& patternName);
    /// A room pattern whose chips "d" are JSON text, as values. Chips of fewer than three numbers are left out.
    static ValueMap convertMapPattern(const Json* pattern);

    QvInt id;          ///< "i"
    std::string name;  ///< "n"
};
