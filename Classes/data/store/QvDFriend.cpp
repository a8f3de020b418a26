/*
 * Keeps friends and requests in one list, told apart by the status of each entry. Visiting and
 * counting share one filter over that list, while the status of a player is looked up by `openId`.
 */
#include "data/store/QvDFriend.h"

#include "data/RecordSupport.h"

using FriendStatus = QvOFriend::FriendStatus;

const RecordList<QvOFriend>& QvDFriend::setData(const Json* array) { return records::replace(friends, array); }

int QvDFriend::getFriend(FriendStatus status, const std::function<void(QvOFriend*)>& visit) const {
    const auto hasStatus = [status](const QvOFriend& entry) { return entry.status == status; };
    return records::visitIf(friends, hasStatus, visit);
}

int QvDFriend::getCount(FriendStatus status) const {
    // The empty visitor leaves just the count of matching entries.
    return getFriend(status, [](QvOFriend*) {});
}

FriendStatus QvDFriend::getFriendStatus(const QvOProfile* profile) const {
    const QvOFriend* entry = profile ? getFriendWithOpenID(profile->openId) : nullptr;
    if (!entry) return FriendStatus::None;
    return entry->status;
}

QvOFriend* QvDFriend::getFriendWithOpenID(const std::string& openId) const {
    return findRecord(friends, [&](const QvOFriend& entry) { return entry.openId == openId; });
}
