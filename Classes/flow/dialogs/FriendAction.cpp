/*
 * Defines the five friendship actions as constant data, so that a screen can run any of them by
 * the same steps. Designated initialisers must keep the order in which the fields are declared.
 */
#include "flow/dialogs/FriendAction.h"

#include "net/QvApiFriend.h"

namespace {

constexpr Color4 kPartingOutline{70, 85, 120};

}  // namespace

// Setting ownListFull is what makes addsFriend true, so its two numbers and the other list's
// message belong together.
const FriendAction FriendAction::kRequest{
    .frameName = "100.010.7.png",
    .caption = "申請好友",
    .outline = {85, 45, 40},
    .title = "申請好友",
    .question = "要對%s\n\n發送好友申請嗎？\n",
    .send = QvApiFriend::send,
    .done = "已發送好友申請！\n",
    .ownListFull = "好友數已達上限\n無法申請。\n(好友數　%d/%d)",
    .otherListFull = "對方的好友數\n已達上限\n因此無法申請。",
};

// Leaves both list messages null: withdrawing needs no room in a list.
const FriendAction FriendAction::kWithdraw{
    .frameName = "100.010.5.png",
    .caption = "好友\n申請解除",
    .outline = kPartingOutline,
    .title = "解除好友",
    .question = "要取消%s\n\n的好友申請嗎？\n",
    .send = QvApiFriend::cancel,
    .done = "好友申請\n已取消！",
};

const FriendAction FriendAction::kAccept{
    .frameName = "100.010.2.png",
    .caption = "加為好友",
    .outline = {115, 95, 85},
    .title = "加為好友",
    .question = "要與%s\n\n成為好友嗎？\n",
    .send = QvApiFriend::approve,
    .done = "已成為好友！\n",
    .ownListFull = "好友數已達上限\n因此無法通過。\n(好友數　%d/%d)",
    .otherListFull = "對方的好友數\n已達上限\n因此無法通過。",
};

// Sends the same request as kWithdraw and kEnd; only the button and the words differ.
const FriendAction FriendAction::kRefuse{
    .frameName = "100.010.3.png",
    .caption = "拒絕好友",
    .outline = kPartingOutline,
    .title = "拒絕好友",
    .question = "要拒絕%s\n\n的好友申請嗎？\n",
    .send = QvApiFriend::cancel,
    .done = "好友申請\n已拒絕！",
};

const FriendAction FriendAction::kEnd{
    .frameName = "100.010.5.png",
    .caption = "解除好友",
    .outline = kPartingOutline,
    .title = "解除好友",
    .question = "要取消%s\n\n的好友關係嗎？\n",
    .send = QvApiFriend::cancel,
    .done = "好友\n已取消！",
};
