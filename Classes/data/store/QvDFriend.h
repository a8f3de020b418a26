#pragma once

#include <functional>

#include "data/owned/QvOFriend.h"
#include "frame/TSingleton.h"

/// Friends, and friend requests in both directions.
class QvDFriend : public TSingleton<QvDFriend> {
public:
    /// Replaces.
    const RecordList<QvOFriend>& setData(const Json* array);

    const RecordList<QvOFriend>& getFriend() const { return friends; }
    /// Visits those of the status, and gives their number.
    int getFriend(QvOFriend::FriendStatus status, const std::function<void(QvOFriend*)>& visit) const;
    int getCount(QvOFriend::FriendStatus status) const;
    /// `None` for a player who is not in the list.
    QvOFriend::FriendStatus getFriendStatus(const QvOProfile* profile) const;
    QvOFriend* getFriendWithOpenID(const std::string& openId) const;

private:
    RecordList<QvOFriend> friends;
};
