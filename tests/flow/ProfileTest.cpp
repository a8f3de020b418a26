/*
 * Drives the popup that shows a player's profile: its buttons, the questions they ask, the
 * requests they send and the moment the popup closes. The friend store is filled before a view is
 * built, because the view compares its record with that shared list. Each test then presses
 * buttons by their text and reads the recorded requests, while a counter collects the view's
 * reports of a changed friend list.
 */
#include "data/store/QvDFriend.h"
#include "flow/HubDialogTest.h"
#include "flow/dialogs/ProfileDetailView.h"
#include "net/ResultCode.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Status = QvOFriend::FriendStatus;

/// The player may have two friends.
class ProfileTest : public HubDialogTest {
protected:
    // The counter runs on over all the views a test opens, so a loop over several profiles can
    // check the total at its end.
    RefPtr<ProfileDetailView> openProfile(Status status, int otherFriends = 0) {
        const auto view = open(makeProfile(status, otherFriends));
        view->friendCallback = [this] { ++changes; };
        return view;
    }

    // The store and the view read the same entry, and the added friends come after it. With
    // otherFriends at 2 the list is momo, other, other, and those two fill the limit of 2/2 that
    // the full-list test expects.
    static ProfileDetailView* makeProfile(Status status, int otherFriends = 0) {
        const std::string entry = Qv::format(
            R"({"x":"momo","sx":"200000001","n":"桃子","q":9,"fi":8,"vi":2,"f":"草藥便宜賣，快來看看！","s":%d,"r":12})",
            status);
        std::string friends = entry;
        for (int count = 0; count < otherFriends; ++count) friends += R"(,{"x":"other","s":3})";
        // The parsed document is a temporary that lives until the end of the statement, so the
        // pointer from get() serves this one call only.
        QvDFriend::getInstance()->setData(json::parse("[" + friends + "]").get());
        return ProfileDetailView::create(readRecord<QvOFriend>(json::parse(entry).get()));
    }

    int changes = 0;
};

TEST_F(ProfileTest, EachStatusOffersItsActionWhichIsConfirmedSentAndReported) {
    const struct {
        Status status;
        const char *button, *question, *path, *report;
    } cases[] = {
        {Status::None, "申請好友", "發送好友申請嗎", "Friend/send", "已發送好友申請"},
        {Status::RequestSent, "好友\n申請解除", "要取消桃子\n\n的好友申請", "Friend/cancel", "好友申請\n已取消"},
        {Status::RequestReceived, "加為好友", "成為好友嗎", "Friend/approve", "已成為好友"},
        {Status::RequestReceived, "拒絕好友", "要拒絕桃子", "Friend/cancel", "已拒絕"},
        {Status::Friend, "解除好友", "的好友關係", "Friend/cancel", "好友\n已取消"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        const auto view = openProfile(each.status);
        shot(Qv::format("profile_%d", each.status));
        // The entry has r at 12 in every round, but the count may show for a friend only.
        EXPECT_EQ(shows("12次"), each.status == Status::Friend);
        press(each.button);
        EXPECT_TRUE(shows(each.question));
        press("確定");
        EXPECT_EQ(requests.back().path, each.path);
        EXPECT_TRUE(shows(each.report));
        // The popup is gone while the report is still up. The press that follows closes the
        // report, so that the next round starts on a clear screen.
        EXPECT_FALSE(view->isRunning());
        press("確定");
    }
    // Five rounds with one call each: refusing or cancelling counts as a change just as approving
    // does.
    EXPECT_EQ(changes, 5);
}

// All three attempts use one view. The first two must leave it open, or the next press would find
// no button.
TEST_F(ProfileTest, OnlyAChangedFriendListClosesThePopup) {
    const auto view = openProfile(Status::None);
    const auto ask = [](const char* report) {
        press("申請好友");
        press("確定");
        EXPECT_TRUE(shows(report)) << report;
        press("確定");
    };
    answerWith({}, ResultCode::FriendListFull);
    ask("對方的好友數");
    spoil = Spoil::Drop;
    ask("網絡錯誤");
    EXPECT_EQ(changes, 0);

    spoil = Spoil::None;
    answerWith({}, ResultCode::FriendStatusChanged);
    ask("已更新");
    // This answer is a refusal as well, but it shows that the list on the device was out of date,
    // so it counts as a change and closes the popup.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(view->isRunning());
}

TEST_F(ProfileTest, AFullListRefusesNewFriendsOnTheDeviceAndATapOutsideCloses) {
    const auto view = openProfile(Status::RequestReceived, 2);
    press("加為好友");
    EXPECT_TRUE(shows("(好友數　2/2)"));
    press("確定");
    // The limit is checked before anything is sent, so the refusal costs no request.
    EXPECT_THAT(requests, IsEmpty());

    tap({900, 300});
    settle();
    EXPECT_FALSE(view->isRunning());
    EXPECT_FALSE(hub->waiting);
}

TEST_F(ProfileTest, APopupClosedBeforeItHasFullyEnteredIsLeftAlone) {
    // The view is added by hand with no settle before the tap, so the tap lands while it is
    // entering. The RefPtr keeps it alive for the check after it has left.
    const RefPtr<ProfileDetailView> view = makeProfile(Status::Friend);
    screen->addModalLayer(view);
    // An answer to the screen below may free the hub while the popup still slides in.
    hub->waiting = false;
    tap({900, 300});
    settle();
    EXPECT_FALSE(view->isRunning());
    EXPECT_FALSE(hub->waiting);
}

TEST_F(ProfileTest, AGreetingSendsTheStampChosenLastAndReturnsToTheProfile) {
    const auto view = openProfile(Status::Friend);
    press("發送足跡");
    press("發送");
    press("確定");
    // Without a chosen stamp the button only brings up a message, which the press above has
    // closed.
    EXPECT_THAT(requests, IsEmpty());

    press(picture("007/3.11.pvr.ccz"));
    press(picture("007/3.13.pvr.ccz"));
    shot("greeting");
    press("發送");
    // Stamps 11 and 13 were both pressed; the second replaces the first.
    EXPECT_EQ(sentNumber("stamp"), 13);
    EXPECT_THAT(requests.back().params, HasSubstr("momo"));
    EXPECT_TRUE(shows("給桃子"));
    press("確定");
    EXPECT_FALSE(shows("要發送的印章"));

    answerWith({}, ResultCode::AlreadyGreeted);
    press("發送足跡");
    press(picture("007/3.10.pvr.ccz"));
    press("發送");
    EXPECT_TRUE(shows("不可以連續"));
    press("確定");
    EXPECT_TRUE(view->isRunning());
}

TEST_F(ProfileTest, TheOwnProfileShowsTheWalletAndStays) {
    // Created without a record, the view shows the player's own profile. It is a plain child here,
    // and a press on it does not close it.
    ProfileDetailView* view = screen->addChild(ProfileDetailView::create());
    view->runAction(act::spawn({act::fadeIn(0.1f), act::moveBy(0.1f, {30, 0})}));
    press(view);
    shot("profile_own");
    EXPECT_TRUE(shows("1,234,567 錢"));
    EXPECT_FALSE(shows("發送足跡"));
    EXPECT_TRUE(view->isRunning());
}

}  // namespace
