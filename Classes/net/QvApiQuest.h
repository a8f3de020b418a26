#pragma once

#include "net/ResultCode.h"

class QvMDungeon;
class QvMQuest;

/// The server side of a dungeon run. The floor records that some calls take are not read and may be null.
class QvApiQuest {
public:
    static void getMaster(const ResultCallback& callback);
    static void getEvent(const ResultCallback& callback);
    /// The recorded run, with the local save applied, and the clears.
    static void getData(const ResultCallback& callback);
    static void start(const QvMQuest* quest, const ResultCallback& callback);
    /// Records the run's state; `save` 1 suspends it.
    static void next(const QvMDungeon* dungeon, const ResultCallback& callback, int save);
    static void result(const QvMDungeon* dungeon, const ResultCallback& callback);
    static void escape(const QvMDungeon* dungeon, const ResultCallback& callback);
    /// Gives up. The defeat's losses are taken on the device first, once a run, and stay whatever the answer.
    static void failure(const ResultCallback& callback);
    /// Resumes or revives. The answer is also applied on `EventEnded`.
    static void continue2(const ResultCallback& callback);
    /// Asks other players for rescue; `reboot` is 1 from a suspended run, else 0.
    static void rescue(const ResultCallback& callback, int reboot);
    static void restore(const ResultCallback& callback);

    /// Writes the equipment and the helper taken into a run. A helper that the quest prescribes is taken along.
    static void _makeHavingData(const QvMQuest* quest, ValueMap& having);
    /// Writes the run's save state. With `dropLost`, items that do not outlast a run first leave the bag.
    static void _makeUpdateData(ValueMap& params, bool dropLost);
};
