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

    QvInt plot;                   ///< "x"
    QvInt seedId;                 ///< "si": 0 for an empty plot
    QvInt timeLeft;               ///< "t": in seconds
    QvInt growingTime;            ///< "ct": in seconds
    int shownState = kStageSown;  ///< The stage that the farm screen last drew.
};
