#pragma once

#include "data/Record.h"

/// Base of what can be carried.
class QvOItemNode : public Ref {
public:
    enum class NodeKind { Item = 1, Equip = 2 };

    NodeKind nodeKind;
    bool gained = false;  ///< Found, bought or mixed during this run.
    QvInt id;             ///< The master's id.

protected:
    explicit QvOItemNode(NodeKind kind) : nodeKind(kind) {}
};
