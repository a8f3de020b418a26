/*
 * Keeps common and personal presents in two lists, and removes received ones from the list that
 * matches their type. The update time is kept apart from the lists: the setters don't touch it, so
 * `checkUpdate` depends on the caller of `setUpdateTime`.
 */
#include "data/store/QvDPresent.h"

#include <unordered_set>

#include "data/RecordSupport.h"
#include "frame/Qv.h"

namespace {

constexpr std::uint32_t kFreshSeconds = 16;

}  // namespace

const RecordList<QvOPresent>& QvDPresent::setGlobal(const Json* array) { return records::replace(common, array); }

const RecordList<QvOPresent>& QvDPresent::setPrivate(const Json* array) { return records::replace(personal, array); }

int QvDPresent::getCount() const { return static_cast<int>(common.size() + personal.size()); }

void QvDPresent::removePresent(const QvOPresent* present) {
    using enum QvOPresent::PresentType;
    // A present without a type belongs to neither list.
    if (!present || present->getType() == None) return;
    records::remove(present->getType() == Common ? common : personal, present);
}

void QvDPresent::removePresent(RecordList<QvOPresent> presents) {
    using enum QvOPresent::PresentType;
    // The argument is a copy, so erasing from a store's list doesn't change the list being read,
    // and the bare pointers in the set stay valid until the end.
    const std::unordered_set<const QvOPresent*> received(presents.begin(), presents.end());
    // Each from the list of its own type, as one at a time.
    const auto removeFrom = [&received](RecordList<QvOPresent>& list, QvOPresent::PresentType type) {
        std::erase_if(list, [&](const RefPtr<QvOPresent>& present) {
            // Matches by address, so another record with the same contents would stay.
            if (present->getType() != type || !received.contains(present.get())) return false;
            // Handed to the pool before the list gives up its reference.
            pool::add(present.get());
            return true;
        });
    };
    removeFrom(common, Common);
    removeFrom(personal, Personal);
}

bool QvDPresent::checkUpdate() const {
    // Unsigned, so that a clock which was set back makes the lists stale.
    const std::uint32_t age = static_cast<std::uint32_t>(Qv::getTime()) - updateTime;
    return updateTime != 0 && age < kFreshSeconds;
}
