/*
 * Lists the friend entries of one status, which is fixed at creation and also selects the title
 * and the keeper's words. On entry it requests the friend data; the answer leads to refreshList,
 * which copies the matching entries from the QvDFriend store into friendList, the source of the
 * rows. A profile opened from a row calls refreshList again after a change, which rereads the
 * store without a new request.
 */
#include "home/social/HomeFriendListLayer.h"

#include "data/store/QvDFriend.h"
#include "data/store/QvDParam.h"
#include "home/social/HomeFriendMenuLayer.h"
#include "net/QvApiFriend.h"

namespace {

using Status = QvOFriend::FriendStatus;

std::string keeperWords(Status status, int count, int limit) {
    switch (status) {
        case Status::RequestSent: return Qv::format("現在正在申請的數目為%d人。\n等他們通過申請吧！", count);
        case Status::RequestReceived:
            return Qv::format("現在的等待通過人數為%d人。\n通過申請，與他們成為好友吧！", count);
        case Status::Friend:
            // With 12 friends and a limit of 50 it names 12 and the 38 that still fit.
            return Qv::format("現在的好友人數為 %d人 。\n還可以再加 %d個好友哦！", count, limit - count);
        default: return "";
    }
}

}  // namespace

std::string HomeFriendListLayer::titleOf(Status status) {
    switch (status) {
        case Status::RequestSent: return "正在申請";
        case Status::RequestReceived: return "等待通過";
        case Status::Friend: return "好友一覽";
        default: return "";
    }
}

void HomeFriendListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeFriendMenuLayer>();
    // Speaks at once with the counts the store holds now; refreshList repeats it when the answer
    // is in.
    actionTalk();
    startGetFriend();
    MainLayers::onEnterAnimation(delay);
}

void HomeFriendListLayer::startGetFriend() {
    QvApiFriend::getData(request([this](int code) {
        if (arrivedOrBackTo<HomeFriendMenuLayer>(code)) refreshList();
    }));
}

void HomeFriendListLayer::refreshList() {
    // The callback below only appends, so without this a refresh would list the entries twice.
    friendList.clear();
    QvDFriend::getInstance()->getFriend(friendStatus, [this](QvOFriend* entry) { friendList.emplace_back(entry); });
    showPlayers();
    actionTalk();
}

void HomeFriendListLayer::actionTalk() {
    const int count = QvDFriend::getInstance()->getCount(friendStatus);
    const int limit = QvDParam::getInstance()->getDataValue(QvParamData::Keys::FriendLimit);
    say(kTeahouseKeeper, Face::Calm, keeperWords(friendStatus, count, limit));
}

QvMenuChild* HomeFriendListLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index >= scrollMenuCount()) return nullptr;
    return createRow(friendList[index], friendList[index]->comment, [this] { refreshList(); });
}
