/*
 * Takes an ID from an edit box, asks the server for that player and opens the profile found.
 * Control runs from editBoxReturn, which stores the text, through onSearch and startSearch to
 * onAnswer, whose alert opens the profile in its callback.
 */
#include "home/social/HomeFriendSearchLayer.h"

#include "flow/dialogs/ProfileDetailView.h"
#include "home/TextEntry.h"
#include "home/social/HomeFriendMenuLayer.h"
#include "net/QvApiFriend.h"
#include "net/QvHttp.h"

namespace {

constexpr int kIdLength = 9;

}  // namespace

void HomeFriendSearchLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeFriendMenuLayer>();
    say(kTeahouseKeeper, Face::Happy, "可以輸入朋友的ID\n進行搜索哦！");

    Qv::addLabel(this, "請輸入要尋找的好友ID。", 26, Qv::outlined({60, 50, 50}, 3), At::center(-270, 90, 1), 1);
    Qv::add(this, TextEntry::createBox(250, kIdLength, EditBox::InputMode::Numeric, this), At::center(-270, 20, 1), 10);
    QvMenuChild* search = Qv::addButton(this, menu, "100.010.4.png", At::center(-270, -100, 1), 15,
                                        unlessWaiting(Sound::Confirm, [this] { onSearch(); }));
    Qv::addCaption(search, "搜索", 32, {115, 95, 85}, 4, 5);
    MainLayers::onEnterAnimation(delay);
}

void HomeFriendSearchLayer::editBoxReturn(EditBox* box) { searchText = TextEntry::takeFiltered(box); }

void HomeFriendSearchLayer::onSearch() {
    // Eight digits bring up the alert without a request; nine go to the server.
    if (searchText.size() >= kIdLength) {
        startSearch();
    } else {
        QvAlertLayer::show(this, kTitle, "請輸入要尋找的好友的\n9位ID。");
    }
}

void HomeFriendSearchLayer::startSearch() {
    QvApiFriend::search(Qv::rejectBanWord(searchText),
                        request([this](int code, QvOFriend* found) { onAnswer(code, found); }, getMainScene()));
}

void HomeFriendSearchLayer::onAnswer(int code, QvOFriend* found) {
    // Two answers mean that nobody was found: the code for it, and a success without a record.
    // Testing them first keeps a success with a null record away from found->name below.
    if (code == ResultCode::NoSuchPlayer || (code == ResultCode::Success && !found)) {
        QvAlertLayer::show(this, kTitle, "沒有找到\n輸入的ID。");
    } else if (QvHttp::checkStatusCode(code, this)) {
        // The alert's callback runs after this method has returned, so a member holds the record
        // until then.
        foundFriend = found;
        QvAlertLayer::show(this, kTitle, Qv::format("「%s」\n找到了！", found->name),
                           [this] { addModalLayer(ProfileDetailView::create(foundFriend)); });
    }
}
