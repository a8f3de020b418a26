#pragma once

#include <functional>
#include <string>

#include "net/ResultCode.h"

class QvOFriend;
class QvOProfile;

/// Friends. The three requests also refresh the friend list on `FriendStatusChanged`.
class QvApiFriend {
public:
    using SearchCallback = std::function<void(int code, QvOFriend* found)>;

    static void getData(const ResultCallback& callback);
    static void send(const QvOProfile* profile, const ResultCallback& callback);
    static void approve(const QvOProfile* profile, const ResultCallback& callback);
    /// Withdraws a request, refuses one or ends a friendship.
    static void cancel(const QvOProfile* profile, const ResultCallback& callback);
    /// The player found is null or lives for the frame; hold a `RefPtr` to keep it.
    static void search(const std::string& id, const SearchCallback& callback);
};
