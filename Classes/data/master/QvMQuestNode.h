#pragma once

#include "data/Record.h"

/// What a quest list can show: a quest or a quest event.
class QvMQuestNode : public Ref {
public:
    enum class NodeKind { Other = 0, Story = 1, Event = 2 };

    /// Story quests have lower ids.
    static constexpr int kFirstSideQuestId = 500;
    /// Tags of a row's children.
    static constexpr int kTagRowIcon = 1;
    static constexpr int kTagRowName = 2;
    static constexpr int kTagRowBadge = 3;
    static constexpr int kTagRowLine = 4;

    virtual bool init(const Json* item);
    /// The row of a quest list. The sheet "103/100" must be loaded.
    virtual QvMenuChild* createListMenu() const;

    NodeKind nodeKind = NodeKind::Other;
    QvInt id;          ///< "i"
    QvInt eventId;     ///< "ei": 0 for none
    std::string name;  ///< "n"
    Color3 color;      ///< "o.cl" of a quest: tints the row's icon unless white

protected:
    static void addRowLine(QvMenuChild* row, const std::string& text);
};
