#pragma once

#include "data/owned/QvOProfile.h"

/// The player.
class QvOUser : public QvOProfile {
public:
    static constexpr int kMaxMoney = 9'999'999;

    /// Fields whose key is absent stay as they are.
    bool init(const Json* item) override;

    /// To the purse. Stops at `kMaxMoney`; there is no lower bound.
    void addMoney(int amount);
    /// Paid and free koban together.
    int getPoint() const;
    /// Whether the koban cover the amount. Never with no koban at all.
    bool checkPoint(int amount, bool paidOnly) const;

    QvInt friendSouls;   ///< "fp"
    QvInt newGreetings;  ///< "gc"
    QvInt resetRequest;  ///< "er": 1 asks for the resources to be fetched afresh
    QvInt points;        ///< "p": paid koban
    QvInt freePoints;    ///< "pf": free koban
    QvInt money;         ///< "m": the purse, which is carried into dungeons
    QvInt bank;          ///< "b"
};
