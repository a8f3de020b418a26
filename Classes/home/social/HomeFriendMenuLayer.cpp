/*
 * Builds a side menu whose first three entries open the same list screen with different statuses,
 * and whose last opens the search.
 */
#include "home/social/HomeFriendMenuLayer.h"

#include "home/social/HomeFriendListLayer.h"
#include "home/social/HomeFriendSearchLayer.h"
#include "home/social/HomeProfileLayer.h"

void HomeFriendMenuLayer::onEnterAnimation(float delay) {
    using Status = QvOFriend::FriendStatus;
    getMainScene()->addTitle();
    addBackButtonTo<HomeProfileLayer>();
    say(kTeahouseKeeper, Face::Happy, "可靠的同伴比任何裝備都更有效！\n多交些朋友吧～！");

    int index = 0;
    for (const Status status : {Status::Friend, Status::RequestReceived, Status::RequestSent}) {
        addEntryTo<HomeFriendListLayer>(HomeFriendListLayer::titleOf(status), index++, status);
    }
    // The loop has used places 0 to 2 and leaves index at 3, the place of the search.
    addEntryTo<HomeFriendSearchLayer>(HomeFriendSearchLayer::kTitle, index);
    MainLayers::onEnterAnimation(delay + 0.24f);
}
