/*
 * Holds two separate parameter lists: master values, found by group and key together, and the
 * player's values, found by key alone. The setters swap a whole list, while `updateData` changes
 * single player values within the list that `setData` has filled. The int getters go through the
 * record lookups and turn a missing record into 0.
 */
#include "data/store/QvDParam.h"

#include <unordered_map>

#include "data/RecordSupport.h"

const RecordList<QvMParam>* QvDParam::setMaster(const Json* array) {
    // The pointer leads to the member itself, so what it shows changes with the next replacement.
    return records::replaceIfAny(masterValues, array) ? &masterValues : nullptr;
}

const RecordList<QvMParam>* QvDParam::setData(const Json* array) {
    return records::replaceIfAny(playerValues, array) ? &playerValues : nullptr;
}

void QvDParam::updateData(const Json* array) {
    // An update may hold just a few keys; put into an empty list, it would pass for the player's
    // full set.
    if (playerValues.empty()) return;
    // The first value of each key, as `getData` finds it.
    std::unordered_map<int, QvMParam*> byKey;
    for (QvMParam* held : playerValues) byKey.try_emplace(held->key, held);
    for (QvMParam* update : QvMParam::makeVector(array)) {
        // New keys enter the index too, so a key that comes twice in one update is added once. If
        // key 5 is not held and arrives with 10 and then 20, the first record is appended and the
        // second only sets its value to 20.
        if (const auto [held, isNew] = byKey.try_emplace(update->key, update); !isNew) {
            held->second->value = update->value;
        } else {
            playerValues.emplace_back(update);
        }
    }
}

int QvDParam::getMasterValue(QvParamMaster::Group group, int key) const {
    const QvMParam* found = findRecord(masterValues, [=](const QvMParam& param) {
        return param.group == static_cast<int>(group) && param.key == key;
    });
    return found ? found->value.get() : 0;
}

int QvDParam::getMasterValue(QvParamMaster::Group group, QvParamMaster::Keys key) const {
    return getMasterValue(group, static_cast<int>(key));
}

void QvDParam::getMasterValue(QvParamMaster::Group group, const std::function<void(QvMParam*)>& visit) const {
    const auto isInGroup = [group](const QvMParam& param) { return param.group == static_cast<int>(group); };
    records::visitIf(masterValues, isInGroup, visit);
}

QvMParam* QvDParam::getData(int key) const {
    return findRecord(playerValues, [key](const QvMParam& param) { return param.key == key; });
}

int QvDParam::getDataValue(int key) const {
    const QvMParam* found = getData(key);
    return found ? found->value.get() : 0;
}
