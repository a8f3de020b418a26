/*
 * Shows a subclass's rows as a scroll list and opens a player's profile on a tap. The subclass has
 * to fill its data before showPlayers, which decides by scrollMenuCount between the list and the
 * empty sign.
 */
#include "home/social/PlayerListScreen.h"

#include "flow/dialogs/ProfileDetailView.h"

void PlayerListScreen::showPlayers() {
    if (scrollMenuCount() == 0) {
        removeList();
        addEmptySign();
        return;
    }
    // An existing list is reused; only a new one is laid out and revealed.
    if (scrollList) {
        scrollList->refreshView(true);
        return;
    }
    ListShape column = rightColumn({550, 130});
    column.blank = {30, 0};
    addList(column)->reveal(0.1f);
}

QvMenuChild* PlayerListScreen::createRow(QvOProfile* player, const std::string& text,
                                         std::function<void()> onFriendChange) {
    // The RefPtr keeps the player alive for the tap, even if the subclass has cleared its list
    // since.
    const auto showProfile = [this, held = RefPtr(player), onFriendChange = std::move(onFriendChange)] {
        ProfileDetailView* profile = ProfileDetailView::create(held);
        profile->friendCallback = onFriendChange;
        addModalLayer(profile);
    };
    QvMenuChild* row = player->createListMenu(text);
    row->onTap = [tap = unlessWaiting(Sound::Tap, showProfile)](QvMenu*, QvMenuChild*) { tap(); };
    return row;
}
