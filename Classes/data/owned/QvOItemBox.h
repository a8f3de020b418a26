#pragma once

#include "data/owned/QvOItem.h"

/// A stack of one item. On the wire it is an object's member: the name is the id and the value the count.
class QvOItemBox : public QvOItem {
public:
    static constexpr int kTagCounter = 3;

    /// Null for an id below 1 or without a master.
    static QvOItemBox* create(int itemId, int count);
    bool init(const Json* item) override;

    /// Takes one out; null when the box is empty.
    QvOItem* outputItem();
    /// Counts the item into its box, which is appended when the list has none. Gives that box; null for a null item.
    static QvOItemBox* inputItem(RecordList<QvOItemBox>& boxes, const QvOItem* item);

    /// The master's picture or button, with the count.
    Sprite* createSprite() const;
    QvMenuChild* createMenu() const;
    /// Rewrites the count on what `createSprite` or `createMenu` gave.
    static void updateCounter(const QvOItemBox* box, Node* node);
    void updateCounter(Node* node) const { updateCounter(this, node); }

    QvInt count;
};
