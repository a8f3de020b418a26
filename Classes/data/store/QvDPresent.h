#pragma once

#include <cstdint>

#include "data/owned/QvOPresent.h"
#include "frame/TSingleton.h"

/// The presents that wait for the player.
class QvDPresent : public TSingleton<QvDPresent> {
public:
    /// As the update time: the lists must be fetched again.
    static constexpr std::uint32_t kStale = 1;

    /// These replace the common and the personal presents.
    const RecordList<QvOPresent>& setGlobal(const Json* array);
    const RecordList<QvOPresent>& setPrivate(const Json* array);
    const RecordList<QvOPresent>& getGlobal() const { return common; }
    const RecordList<QvOPresent>& getPrivate() const { return personal; }
    int getCount() const;

    /// The presents live to the end of the frame. The list may be one of the store's own.
    void removePresent(const QvOPresent* present);
    void removePresent(RecordList<QvOPresent> presents);

    void setUpdateTime(std::uint32_t seconds) { updateTime = seconds; }
    /// True while the lists are fresh.
    bool checkUpdate() const;

private:
    RecordList<QvOPresent> common;
    RecordList<QvOPresent> personal;
    std::uint32_t updateTime = kStale;
};
