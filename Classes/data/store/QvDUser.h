#pragma once

#include <functional>

#include "data/master/QvMMedia.h"
#include "data/master/QvMMultiItem.h"
#include "data/owned/QvOUser.h"
#include "frame/TSingleton.h"

/// The player record, the collectibles and the request token.
class QvDUser : public TSingleton<QvDUser> {
public:
    /// Null before it is set.
    static QvOUser* getData() { return getInstance()->user; }
    /// Updates the record in place and refreshes the hub's money display. Null, and no change, for an empty item.
    QvOUser* setData(const Json* item);

    /// Replaces if any.
    void setDataMedia(const Json* array);
    /// Adds those not yet owned, and sorts by kind and number.
    void updateDataMedia(const Json* array);
    /// Null when it is not owned.
    QvMMedia* getMedia(QvMMedia::MediaKey kind, int number) const;
    void getMedia(QvMMedia::MediaKey kind, const std::function<void(QvMMedia*)>& visit) const;

    /// Ignores anything but a string.
    void setToken(const Json* item);
    /// What a request sends as "token".
    std::string getToken() const;

    QvMMultiItem loginBonus;  ///< Empty when none is waiting to be shown.

private:
    RefPtr<QvOUser> user;
    RecordList<QvMMedia> media;
    QvMaskedText token;
};
