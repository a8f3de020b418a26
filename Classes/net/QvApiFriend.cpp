#include "net/QvApiFriend.h"

#include "data/owned/QvOFriend.h"
#include "data/owned/QvOProfile.h"
#include "data/store/QvDFriend.h"
#include "net/Endpoint.h"

namespace {

constexpr api::Key kFriends = api::into<&QvDFriend::setData>("f");

void changeFriendship(const std::string& path, const QvOProfile* profile, const ResultCallback& callback) {
    api::call(path, {{"id", profile->openId}}, [callback](const api::Answer& answer) {
        answer.alsoOn(ResultCode::FriendStatusChanged).apply({kFriends});
        callback(answer.code);
    });
}

}  // namespace

void QvApiFriend::getData(const ResultCallback& callback) {
    api::call("friend/get", {}, api::applying({kFriends}, callback));
}

void QvApiFriend::send(const QvOProfile* profile, const ResultCallback& callback) {
    changeFriendship("friend/send", profile, callback);
}

void QvApiFriend::approve(const QvOProfile* profile, const ResultCallback& callback) {
    changeFriendship("friend/approve", profile, callback);
}

void QvApiFriend::cancel(const QvOProfile* profile, const ResultCallback& callback) {
    changeFriendship("friend/cancel", profile, callback);
}

void QvApiFriend::search(const std::string& id, const SearchCallback& callback) {
    api::call("friend/search", {{"id", id}},
              [callback](const api::Answer& answer) { callback(answer.code, readRecord<QvOFriend>(answer["f"])); });
}
