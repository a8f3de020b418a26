#pragma once

#include "data/master/QvMMultiItem.h"

class QvOPresent : public Ref {
public:
    enum class PresentType { None = 0, Common = 1, Personal = 2 };

    bool init(const Json* item);
    PresentType getType() const;

    QvInt id;                ///< "i": of a common present
    std::string personalId;  ///< "x": of a personal present
    QvMMultiItem reward;     ///< "t", "k", "v"
    std::string endText;     ///< "et"
};
