#pragma once

#include "frame/QvCommon.h"

class QvOProfile;

/// One thing that the player can do about a friendship: its button, its question, its request and its reports.
struct FriendAction {
    static const FriendAction kRequest, kWithdraw, kAccept, kRefuse, kEnd;

    /// Whether it leads to one more friend, and so needs room in both players' lists.
    bool addsFriend() const { return ownListFull != nullptr; }

    const char* frameName;
    const char* caption;
    Color4 outline;
    const char* title;
    const char* question;  ///< Takes the other player's name.
    void (*send)(const QvOProfile*, const ResultCallback&);
    const char* done;
    const char* ownListFull = nullptr;  ///< Takes the count and the limit.
    const char* otherListFull = nullptr;
};
