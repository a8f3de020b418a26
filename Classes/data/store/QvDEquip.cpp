#include "data/store/QvDEquip.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDParam.h"
#include "frame/QvSystem.h"

void QvDEquip::sortEquip(RecordList<QvOEquip>& list) {
    records::sortByKey(
        list, [](const QvOEquip* piece) { return std::pair(piece->master->type.toInt(), piece->master->id.get()); });
}

const RecordList<QvOEquip>& QvDEquip::setData(const Json* array) {
    records::replace(equips, array);
    sortEquip(equips);
    return equips;
}

QvOEquip* QvDEquip::addData(const Json* item) {
    auto* piece = readRecord<QvOEquip>(item);
    if (!piece) return nullptr;
    equips.emplace_back(piece);
    sortEquip(equips);
    return piece;
}

QvOEquip* QvDEquip::updateData(const Json* item) {
    auto* piece = readRecord<QvOEquip>(item);
    const QvOEquip* old = piece ? getEquipWithID(piece->serial) : nullptr;
    if (!old) return nullptr;

    const bool wasCarried = checkHavingEquip(old);
    removeEquip(old);
    if (wasCarried) addHavingEquip(piece);
    equips.emplace_back(piece);
    sortEquip(equips);
    return piece;
}

int QvDEquip::removeEquip(const QvOEquip* piece) {
    if (equips.empty()) return 0;
    if (checkHavingEquip(piece)) rejectHavingEquip(piece);
    records::remove(equips, piece);
    return static_cast<int>(equips.size());
}

int QvDEquip::getEquip(const std::function<void(QvOEquip*, int)>& visit) const {
    return records::visitIndexed(equips, visit);
}

QvOEquip* QvDEquip::getEquipWithID(int serial) const {
    return findRecord(equips, [serial](const QvOEquip& piece) { return piece.serial == serial; });
}

int QvDEquip::getIndex(const QvOEquip* piece) const { return records::indexOf(equips, piece); }

int QvDEquip::getHavingEquip(const std::function<void(QvOEquip*, int)>& visit) const {
    RecordList<QvOEquip> pieces;
    for (const int serial : carried) {
        if (QvOEquip* piece = getEquipWithID(serial)) pieces.emplace_back(piece);
    }
    records::visitIndexed(std::move(pieces), visit);
    return static_cast<int>(carried.size());
}

bool QvDEquip::checkHavingEquip(const QvOEquip* piece) const {
    return piece && std::ranges::find(carried, piece->serial) != carried.end();
}

int QvDEquip::addHavingEquip(const QvOEquip* piece) {
    if (piece) {
        carried.push_back(piece->serial);
        saveHavingEquip();
    }
    return static_cast<int>(carried.size());
}

int QvDEquip::rejectHavingEquip(const QvOEquip* piece) {
    if (piece && !carried.empty()) {
        if (const auto slot = std::ranges::find(carried, piece->serial); slot != carried.end()) carried.erase(slot);
        saveHavingEquip();
    }
    return static_cast<int>(carried.size());
}

void QvDEquip::saveHavingEquip() const {
    QvSystem* system = QvSystem::getInstance();
    system->param.have_equip.assign(carried.begin(), carried.end());
    system->saveParam();
}

void QvDEquip::loadHavingEquip() {
    carried.clear();
    const int slots = QvDParam::getInstance()->getDataValue(QvParamData::Keys::CarrySlots);
    for (const int serial : QvSystem::getInstance()->param.have_equip) {
        if (std::ssize(carried) < slots && getEquipWithID(serial)) carried.emplace_back(serial);
    }
}
