#pragma once

#include <functional>

#include "data/owned/QvOItemBox.h"
#include "frame/TSingleton.h"

/// The bag and the storage, both kept in the item order.
class QvDItem : public TSingleton<QvDItem> {
public:
    /// The item order: by type and kind, then the rarest and the highest id first.
    static bool _isSortItem(const QvOItem* a, const QvOItem* b);
    static void sortItem(RecordList<QvOItem>& list);
    static void sortItem(RecordList<QvOItemBox>& list);

    // The bag.

    /// Replaces, from an array of item ids.
    const RecordList<QvOItem>& setData(const Json* array);
    const RecordList<QvOItem>& getItem() const { return items; }
    /// Visits each item with its index, and gives their number.
    int getItem(const std::function<void(QvOItem*, int)>& visit) const;
    /// Visits the items of those types, and gives their number.
    int getItem(const QvMItem::Filter& filter, const std::function<void(QvOItem*)>& visit) const;
    int getCountItem() const { return static_cast<int>(items.size()); }
    /// Whether that many more fit.
    bool checkAddItem(int count) const;
    /// -1 when it is not in the bag.
    int getIndex(const QvOItem* item) const;
    /// These give the new number of items. Adding does not check the capacity.
    int addItem(int itemId, bool gained);
    /// As `addItem` for each, in order, at the cost of one sort.
    int addItems(const std::vector<QvInt>& itemIds, bool gained);
    /// The item lives to the end of the frame.
    int removeItem(const QvOItem* item);
    /// Removes every item that passes the test, as `removeItem` does.
    int removeItems(const std::function<bool(const QvOItem&)>& test);
    void clearItems() { items.clear(); }

    // The storage.

    /// Replaces, from an object of item ids to counts.
    const RecordList<QvOItemBox>& setBox(const Json* object);
    const RecordList<QvOItemBox>& getItemBox() const { return boxes; }
    /// These give the number of items in the boxes that they visit.
    int getItemBox(const std::function<void(QvOItemBox*)>& visit) const;
    int getItemBox(const QvMItem::Filter& filter, const std::function<void(QvOItemBox*)>& visit) const;
    int getCountItemBox() const;
    int getCountItemBox(int itemId) const;
    /// Whether that many more fit.
    bool checkAddItemBox(int count) const;

private:
    RecordList<QvOItem> items;
    RecordList<QvOItemBox> boxes;
};
