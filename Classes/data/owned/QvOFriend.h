#pragma once

#include "data/owned/QvOProfile.h"

class QvOFriend : public QvOProfile {
public:
    enum class FriendStatus { None = 0, RequestSent = 1, RequestReceived = 2, Friend = 3 };

    bool init(const Json* item) override;

    /// The extra friendship souls of a rescue by this friend.
    int getRescueBonus() const;

    QvEnum<FriendStatus> status;  ///< "s"
    QvInt rescueCount;            ///< "r"
};
