#include "data/store/QvDItem.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDParam.h"

namespace {

bool fits(int held, int added, QvParamData::Keys capacity) {
    return std::int64_t{held} + added <= QvDParam::getInstance()->getDataValue(capacity);
}

}  // namespace

bool QvDItem::_isSortItem(const QvOItem* a, const QvOItem* b) {
    if (!a->master || !b->master) return false;
    const QvMItem& first = *a->master;
    const QvMItem& second = *b->master;
    if (first.type != second.type) return first.type.toInt() < second.type.toInt();
    if (first.kind != second.kind) return first.kind < second.kind;
    if (first.rarity != second.rarity) return first.rarity > second.rarity;
    return first.id > second.id;
}

void QvDItem::sortItem(RecordList<QvOItem>& list) { std::ranges::stable_sort(list, _isSortItem); }

void QvDItem::sortItem(RecordList<QvOItemBox>& list) { std::ranges::stable_sort(list, _isSortItem); }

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

int QvDItem::removeItem(const QvOItem* item) {
    records::remove(items, item);
    return getCountItem();
}

const RecordList<QvOItemBox>& QvDItem::setBox(const Json* object) {
    records::replace(boxes, object);
    sortItem(boxes);
    return boxes;
}

int QvDItem::getItemBox(const std::function<void(QvOItemBox*)>& visit) const {
    const int total = getCountItemBox();
    for (QvOItemBox* box : RecordList<QvOItemBox>(boxes)) visit(box);
    return total;
}

int QvDItem::getItemBox(const QvMItem::Filter& filter, const std::function<void(QvOItemBox*)>& visit) const {
    QvInt total;
    getItemBox([&](QvOItemBox* box) {
        if (!box->master->checkFilter(filter)) return;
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
