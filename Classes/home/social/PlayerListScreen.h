#pragma once

#include "flow/hub/ListScreen.h"
#include "net/QvHttp.h"

class QvOProfile;

/// A list of other players that comes from the server. A row opens that player's profile.
class PlayerListScreen : public ListScreen {
protected:
    /// Shows the rows anew from the top, or the empty sign when there are none.
    void showPlayers();
    /// `onFriendChange` runs when the profile's buttons have changed the friend list.
    QvMenuChild* createRow(QvOProfile* player, const std::string& text, std::function<void()> onFriendChange = {});

    /// Whether the list has arrived. If not it raises the alert; that of a network failure leads to the parent screen.
    template <class Parent>
    bool arrivedOrBackTo(int code) {
        return QvHttp::checkStatusCode(code, getMainScene(), [self = WeakRef<MainLayers>(this)] {
            if (self) self->template openScreen<Parent>();
        });
    }
};
