/*
 * Keeps two lists in one shared order: the bag, with a record for each single item, and the
 * storage, with boxes that carry a count. The size of the bag is therefore the length of its list,
 * while that of the storage is a sum over its boxes. Adding to the bag does not look at the
 * capacity, so a caller that must respect it asks `checkAddItem` first.
 */
#include "data/store/QvDItem.h"

#include <array>

#include "data/RecordSupport.h"
#include "data/store/QvDParam.h"

namespace {

// The sum is made in 64 bits, so a large `added` cannot overflow it. Filling up exactly is
// allowed: with 48 held and a capacity of 50, 2 more fit and 3 do not.
bool fits(int held, int added, QvParamData::Keys capacity) {
    return std::int64_t{held} + added <= QvDParam::getInstance()->getDataValue(capacity);
}

std::array<std::int64_t, 4> orderKey(const QvOItem* item) {
    const QvMItem& master = *item->master;
    // Arrays compare element by element, and negation turns the last two round: rarity 5 becomes
    // -5 and stands before rarity 3 as -3. Widening before negating keeps even the lowest `int`
    // from overflowing.
    return {master.type.toInt(), master.kind, -std::int64_t{master.rarity}, -std::int64_t{master.id}};
}

}  // namespace

bool QvDItem::_isSortItem(const QvOItem* a, const QvOItem* b) {
    // The masters are tested first because `orderKey` reads through them. Equal keys give false
    // both ways.
    return a->master && b->master && orderKey(a) < orderKey(b);
}

void QvDItem::sortItem(RecordList<QvOItem>& list) { records::sortByKey(list, orderKey); }

void QvDItem::sortItem(RecordList<QvOItemBox>& list) { records::sortByKey(list, orderKey); }

const RecordList<QvOItem>& QvDItem::setData(const Json* array) {
    records::replace(items, array);
    sortItem(items);
    return items;
}

int QvDItem::getItem(const std::function<void(QvOItem*, int)>& visit) const {
    return records::visitIndexed(items, visit);
}

int QvDItem::getItem(const QvMItem::Filter& filter, const std::function<void(QvOItem*)>& visit) const {
    const auto passes = [&](const QvOItem& item) { return item.master->checkFilter(filter); };
    return records::visitIf(items, passes, visit);
}

bool QvDItem::checkAddItem(int count) const { return fits(getCountItem(), count, QvParamData::Keys::BagCapacity); }

int QvDItem::getIndex(const QvOItem* item) const { return records::indexOf(items, item); }

int QvDItem::addItem(int itemId, bool gained) {
    if (QvOItem* item = QvOItem::create(itemId)) {
        item->gained = gained;
        items.emplace_back(item);
        sortItem(items);
    }
    return getCountItem();
}

int QvDItem::addItems(const std::vector<QvInt>& itemIds, bool gained) {
    for (const int itemId : itemIds) {
        // An id for which `create` gives null is skipped, so the bag can grow by fewer than the
        // ids passed in.
        if (QvOItem* item = QvOItem::create(itemId)) {
            item->gained = gained;
            items.emplace_back(item);
        }
    }
    // The bag is sorted and the sort is stable, so one sort at the end orders it as a sort after each would.
    sortItem(items);
    return getCountItem();
}

int QvDItem::removeItem(const QvOItem* item) {
    records::remove(items, item);
    return getCountItem();
}

int QvDItem::removeItems(const std::function<bool(const QvOItem&)>& test) {
    std::erase_if(items, [&test](const RefPtr<QvOItem>& item) {
        if (!test(*item)) return false;
        // Handed to the pool before the list lets go of its reference, so pointers to the item
        // hold until the frame ends.
        pool::add(item.get());
        return true;
    });
    return getCountItem();
}

const RecordList<QvOItemBox>& QvDItem::setBox(const Json* object) {
    records::replace(boxes, object);
    sortItem(boxes);
    return boxes;
}

int QvDItem::getItemBox(const std::function<void(QvOItemBox*)>& visit) const {
    const int total = getCountItemBox();
    // Walks a copy that holds its own references, so a visitor may change the storage. The total
    // was taken before the visits.
    for (QvOItemBox* box : RecordList<QvOItemBox>(boxes)) visit(box);
    return total;
}

int QvDItem::getItemBox(const QvMItem::Filter& filter, const std::function<void(QvOItemBox*)>& visit) const {
    QvInt total;
    getItemBox([&](QvOItemBox* box) {
        if (!box->master->checkFilter(filter)) return;
        // Counts items, not boxes: two passing boxes of 3 and 5 give 8.
        total += box->count;
        visit(box);
    });
    return total;
}

int QvDItem::getCountItemBox() const {
    QvInt total;
    for (const QvOItemBox* box : boxes) total += box->count;
    return total;
}

int QvDItem::getCountItemBox(int itemId) const { return records::countOf(boxes, itemId); }

bool QvDItem::checkAddItemBox(int count) const {
    return fits(getCountItemBox(), count, QvParamData::Keys::StorageCapacity);
}
