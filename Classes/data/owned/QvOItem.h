#pragma once

#include "data/master/QvMItem.h"
#include "data/owned/QvOItemNode.h"

/// One carried item. On the wire it is its id.
class QvOItem : public QvOItemNode {
public:
    /// Null for an id below 1 or without a master.
    static QvOItem* create(int itemId);
    QvOItem() : QvOItemNode(NodeKind::Item) {}
    virtual bool init(const Json* item);
    bool init(int itemId);

    RefPtr<QvMItem> master;
};
