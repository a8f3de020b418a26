#pragma once

#include "data/Record.h"

/// A plot of the farm.
class QvOFarm : public Ref {
public:
    static constexpr int kStageSown = 1;
    static constexpr int kStageRipe = 4;

    static RecordList<QvOFarm> makeVector(const Json* array);
    bool init(const Json* item);

    /// The growth stage of a planted plot. What needs no time to grow is ripe.
    int getStatus() const;

    QvInt plotId;                 ///< "x"
    QvInt seedItemId;             ///< "si": 0 for an empty plot
    QvInt remainSeconds;          ///< "t": in seconds
    QvInt growSeconds;            ///< "ct": in seconds
    int shownStage = kStageSown;  ///< The stage that the farm screen last drew.
};
