#pragma once

#include "data/master/QvMQuest.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOMob.h"
#include "data/owned/QvORescue.h"

/// The running quest, with what was carried into it.
class QvOQuest : public Ref {
public:
    enum class Status { None = -1, InProgress = 0, WaitingForRescue = 1 };

    bool init(const Json* item);
    /// Takes over the progress in the device's dungeon save, unless that is another quest's.
    void update(const Json* save);

    QvEnum<Status> status;        ///< "s"
    RefPtr<QvMQuest> master;      ///< "qi"
    QvInt rescueRequests;         ///< "r": made during this run
    QvInt counter;                ///< "c"
    QvInt floor;                  ///< "v"
    QvInt money;                  ///< "h.m"
    RefPtr<QvOMob> mob;           ///< "m": may be null
    std::vector<QvInt> itemIds;   ///< "i"
    RecordList<QvOEquip> equips;  ///< "h.e"
    QvInt helperId;               ///< "h.h": 0 for none
    RefPtr<QvORescue> rescue;     ///< "rd": the request that this run answers; null in an ordinary run
    QvInt saved;                  ///< "sv": 1 when the player paused the run between floors
    bool lossesTaken = false;     ///< The player has given up, and the device has taken the losses of the defeat.
};
