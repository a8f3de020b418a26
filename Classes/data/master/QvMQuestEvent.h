#pragma once

#include "data/master/QvMQuest.h"

/// A running event. It gathers its quests when it is read, so the quest masters must be loaded by then.
class QvMQuestEvent : public QvMQuestNode {
public:
    bool init(const Json* item) override;
    QvMenuChild* createListMenu() const override;

    RecordList<QvMQuest> quests;
    std::string endText;  ///< "et"
};
