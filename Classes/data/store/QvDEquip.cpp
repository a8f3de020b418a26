/*
 * Holds the owned pieces as records and the carried set as bare serials, so putting a new record
 * in place of an old one need not disturb the set. The methods that add or update pieces end with
 * the list sorted. Changes made by adding, rejecting or updating carried pieces go through
 * `saveHavingEquip` into the parameters of `QvSystem`, while clearing and loading touch memory
 * alone. `loadHavingEquip` has to run after the pieces and the parameter table are in place,
 * because it drops serials that are not owned and stops at the slot count.
 */
#include "data/store/QvDEquip.h"

#include <algorithm>
#include <deque>
#include <set>

#include "data/RecordSupport.h"
#include "data/store/QvDParam.h"
#include "frame/QvSystem.h"

namespace {

using EquipKey = std::pair<int, int>;

// Pairs compare by type first, so (2, 9) stands before (3, 1). The master is read without a test,
// so a listed piece must have one.
EquipKey orderKey(const QvOEquip* piece) { return {piece->master->type.toInt(), piece->master->id.get()}; }

}  // namespace

void QvDEquip::sortEquip(RecordList<QvOEquip>& list) { records::sortByKey(list, orderKey); }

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

void QvDEquip::addAll(const Json* array) {
    // The list is sorted and the sort is stable, so one sort at the end orders it as a sort after each would.
    for (QvOEquip* piece : readRecords<QvOEquip>(array)) equips.emplace_back(piece);
    sortEquip(equips);
}

QvOEquip* QvDEquip::updateData(const Json* item) {
    auto* piece = readRecord<QvOEquip>(item);
    // The look-up comes before any change, so an unreadable item or an unknown serial leaves both
    // list and set untouched.
    const QvOEquip* old = piece ? getEquipWithID(piece->serial) : nullptr;
    if (!old) return nullptr;

    // Has to be asked before `removeEquip`, which also takes the serial out of the set.
    const bool wasCarried = checkHavingEquip(old);
    removeEquip(old);
    // The serial goes to the end: with 7, 8, 9 carried, an update of 8 leaves 7, 9, 8. Removing
    // and adding each save the set.
    if (wasCarried) addHavingEquip(piece);
    equips.emplace_back(piece);
    sortEquip(equips);
    return piece;
}

// One update after another puts each new record where the stable sort puts it: by its key, and after every piece of the
// same key that came before it. So each piece gets a stamp, the original ones in list order and each new one after all
// others, and the list is ordered by key and stamp once at the end. A carried serial moves to the end of the set alike.
void QvDEquip::updateAll(const Json* array) {
    struct Placed {
        RefPtr<QvOEquip> piece;
        bool kept = true;
    };
    std::vector<Placed> placed;
    // For each serial, the stamps of its present pieces, ordered by key and then stamp. The first
    // entry is thus the piece that `getEquipWithID` would find, even when a serial occurs twice.
    std::unordered_map<int, std::set<std::pair<EquipKey, std::size_t>>> placesOfSerial;
    const auto place = [&](QvOEquip* piece) {
        // The size before the push is the index that the piece is about to get, and that index is
        // its stamp.
        placesOfSerial[piece->serial].emplace(orderKey(piece), placed.size());
        placed.push_back({piece});
    };
    for (QvOEquip* piece : equips) place(piece);

    // The carried serials in order, each with a flag for whether it still counts. Dropped entries
    // stay in the vector, so the indexes in `slotsOfSerial` remain right.
    std::vector<std::pair<int, bool>> slots;
    std::unordered_map<int, std::deque<std::size_t>> slotsOfSerial;
    const auto takeSlot = [&](int serial) {
        slotsOfSerial[serial].push_back(slots.size());
        slots.emplace_back(serial, true);
    };
    for (const int serial : carried) takeSlot(serial);

    bool replaced = false;
    bool moved = false;
    for (QvOEquip* piece : readRecords<QvOEquip>(array)) {
        const auto places = placesOfSerial.find(piece->serial);
        if (places == placesOfSerial.end() || places->second.empty()) continue;
        // The first piece of the serial in the list's order.
        const std::size_t old = places->second.begin()->second;
        places->second.erase(places->second.begin());
        placed[old].kept = false;
        // The pool keeps the replaced record alive to the end of the frame, as `removeEquip` does.
        pool::add(placed[old].piece.get());
        if (std::deque<std::size_t>& ownSlots = slotsOfSerial[piece->serial]; !ownSlots.empty()) {
            // The earliest slot of the serial is the one given up, as in `rejectHavingEquip`. With
            // 7, 8, 9 carried, an update of 8 flags the second entry as dropped and appends 8,
            // which reads back as 7, 9, 8.
            slots[ownSlots.front()].second = false;
            ownSlots.pop_front();
            takeSlot(piece->serial);
            moved = true;
        }
        // Placed at once, so a later element of the array with the same serial replaces this
        // record in turn.
        place(piece);
        replaced = true;
    }
    if (!replaced) return;

    std::vector<std::pair<EquipKey, std::size_t>> order;
    // Only the stamps of surviving pieces are left here. The map gives them in no fixed order, so
    // the sort is needed; stamps are unique, so no two entries tie.
    for (const auto& [serial, places] : placesOfSerial) order.insert(order.end(), places.begin(), places.end());
    std::ranges::sort(order);
    // `placed` holds its own references, so clearing the list does not destroy the pieces that are
    // moved back into it.
    equips.clear();
    for (const auto& [key, index] : order) equips.push_back(std::move(placed[index].piece));
    if (!moved) return;
    carried.clear();
    for (const auto& [serial, kept] : slots) {
        if (kept) carried.emplace_back(serial);
    }
    saveHavingEquip();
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

std::unordered_map<int, QvOEquip*> QvDEquip::getEquipBySerial() const {
    std::unordered_map<int, QvOEquip*> pieces;
    pieces.reserve(equips.size());
    // `try_emplace` keeps the first piece of a repeated serial, which is what makes the result
    // agree with `getEquipWithID`.
    for (QvOEquip* piece : equips) pieces.try_emplace(piece->serial, piece);
    return pieces;
}

int QvDEquip::getIndex(const QvOEquip* piece) const { return records::indexOf(equips, piece); }

int QvDEquip::getHavingEquip(const std::function<void(QvOEquip*, int)>& visit) const {
    const std::unordered_map<int, QvOEquip*> owned = getEquipBySerial();
    RecordList<QvOEquip> pieces;
    for (const int serial : carried) {
        if (const auto found = owned.find(serial); found != owned.end()) pieces.emplace_back(found->second);
    }
    records::visitIndexed(std::move(pieces), visit);
    // Read after the visits, so it includes what a visitor changed in the set.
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

int QvDEquip::addHavingEquips(const std::vector<const QvOEquip*>& pieces) {
    bool added = false;
    for (const QvOEquip* piece : pieces) {
        if (!piece) continue;
        carried.push_back(piece->serial);
        added = true;
    }
    if (added) saveHavingEquip();
    return static_cast<int>(carried.size());
}

int QvDEquip::rejectHavingEquip(const QvOEquip* piece) {
    if (piece && !carried.empty()) {
        // One call frees one slot: with 4, 4, 5 carried, rejecting 4 leaves 4, 5.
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
    const std::unordered_map<int, QvOEquip*> owned = getEquipBySerial();
    for (const int serial : QvSystem::getInstance()->param.have_equip) {
        // A serial that is no longer owned uses up no slot: with 1, 2, 3 saved, 2 not owned and
        // two slots, the set becomes 1, 3.
        if (std::ssize(carried) < slots && owned.contains(serial)) carried.emplace_back(serial);
    }
}
