#pragma once

#include "data/owned/QvOMission.h"
#include "frame/TSingleton.h"

/// The daily missions.
class QvDMission : public TSingleton<QvDMission> {
public:
    /// Replaces.
    const RecordList<QvOMission>& setData(const Json* array);

    /// Of each group the first mission that is not done, or else the last. Open missions come first.
    RecordList<QvOMission> getVisibleData() const;
    /// The visible missions whose reward can be collected.
    int getCount() const;

private:
    RecordList<QvOMission> missions;
};
