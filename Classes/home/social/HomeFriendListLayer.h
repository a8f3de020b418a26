#pragma once

#include "data/owned/QvOFriend.h"
#include "home/social/PlayerListScreen.h"

/// The player's friends, or the requests of one direction.
class HomeFriendListLayer : public PlayerListScreen {
public:
    static HomeFriendListLayer* create(QvOFriend::FriendStatus status) { return make<HomeFriendListLayer>(status); }
    explicit HomeFriendListLayer(QvOFriend::FriendStatus status) : friendStatus(status) {}
    static std::string titleOf(QvOFriend::FriendStatus status);

    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return titleOf(friendStatus); }

    void startGetFriend();
    /// From the friend store.
    void refreshList();
    /// The keeper tells how many are listed.
    void actionTalk();

    int scrollMenuCount() override { return static_cast<int>(friendList.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    QvOFriend::FriendStatus friendStatus;
    RecordList<QvOFriend> friendList;
};
