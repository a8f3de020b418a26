#pragma once

#include "data/master/QvMMultiItem.h"
#include "data/master/QvMParam.h"

/// A daily mission.
class QvOMission : public Ref {
public:
    bool init(const Json* item);

    /// Whether its reward has been collected.
    bool isDone() const { return done == 1; }
    /// Whether it is done or its condition is met.
    bool checkComplete() const;

    QvInt id;             ///< "x"
    QvInt group;          ///< "g": one mission of each group is shown
    QvInt order;          ///< "o": within the group
    QvInt reserved;       ///< "r"
    std::string title;    ///< "t"
    std::string info;     ///< "f"
    QvMParam condition;   ///< "c"
    QvMMultiItem reward;  ///< "w"
    QvInt done;           ///< "d"
};
