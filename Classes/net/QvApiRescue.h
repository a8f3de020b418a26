#pragma once

#include <functional>
#include <string>

#include "data/Record.h"
#include "net/ResultCode.h"

class QvMDungeon;
class QvORescue;

/// Rescuing other players, and being rescued.
class QvApiRescue {
public:
    using Requests = RecordList<QvORescue>;
    using ListCallback = std::function<void(int code, const Requests& requests)>;
    using SearchCallback = std::function<void(int code, QvORescue* request)>;
    using CheckCallback = std::function<void(int code, const std::string& rescueCode)>;

    static void getData(const ListCallback& callback);
    static void getDataFriend(const ListCallback& callback);
    /// The request found is null or lives for the frame; hold a `RefPtr` to keep it.
    static void getDataWithCode(const std::string& rescueCode, const SearchCallback& callback);
    static void start(const QvORescue* rescue, const ResultCallback& callback);
    /// The floor record is not read and may be null.
    static void success(const QvMDungeon* dungeon, const ResultCallback& callback);
    /// 200 once the player has been rescued, `RescuePending` until then; both come with the player's rescue code.
    static void check(const CheckCallback& callback);
    static void comeback(const ResultCallback& callback);
    /// The players who rescued this one.
    static void history(const ListCallback& callback);
};
