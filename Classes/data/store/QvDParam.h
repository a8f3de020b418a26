#pragma once

#include <functional>

#include "data/ParamKeys.h"
#include "data/master/QvMParam.h"
#include "frame/TSingleton.h"

/// The game's limits and prices, and the player's own capacities and counters. A value that is not held is 0.
class QvDParam : public TSingleton<QvDParam> {
public:
    /// These replace if any, and give the new list; null when nothing changed.
    const RecordList<QvMParam>* setMaster(const Json* array);
    const RecordList<QvMParam>* setData(const Json* array);
    /// Merges by key. Does nothing before `setData`.
    void updateData(const Json* array);

    int getMasterValue(QvParamMaster::Group group, int key) const;
    int getMasterValue(QvParamMaster::Group group, QvParamMaster::Keys key) const;
    void getMasterValue(QvParamMaster::Group group, const std::function<void(QvMParam*)>& visit) const;

    QvMParam* getData(int key) const;
    QvMParam* getData(QvParamData::Keys key) const { return getData(static_cast<int>(key)); }
    int getDataValue(int key) const;
    int getDataValue(QvParamData::Keys key) const { return getDataValue(static_cast<int>(key)); }

private:
    RecordList<QvMParam> masterValues;
    RecordList<QvMParam> playerValues;
};
