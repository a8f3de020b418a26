#pragma once

#include "data/master/QvMMap.h"
#include "data/master/QvMMultiItem.h"
#include "data/master/QvMParam.h"
#include "data/master/QvMQuestNode.h"
#include "data/owned/QvOHelper.h"

class QvMQuest : public QvMQuestNode {
public:
    /// Tags of the detail view's labels.
    static constexpr int kTagName = 1;
    static constexpr int kTagMapName = 2;
    static constexpr int kTagFirstFloor = 3;
    static constexpr int kTagLastFloor = 4;
    static constexpr int kTagDescription = 5;
    static constexpr int kTagReward = 6;
    static constexpr int kTagDescriptionTitle = 7;
    static constexpr int kTagRewardTitle = 8;

    bool init(const Json* item) override;

    bool isCleared() const;
    bool refusesRescue() const { return noRescue == 1; }
    /// What the next clear gives.
    QvMMultiItem getReward() const;

    QvMenuChild* createListMenu() const override;
    /// Anchored at the middle of its left edge, and placed at the left of the screen. The sheet "103/100" must be
    /// loaded.
    Sprite* createDetailView() const;

    QvInt group;                   ///< "g": the chapter
    std::string description;       ///< "f"
    RefPtr<QvMParam> condition;    ///< "c": may be null
    QvMMultiItem firstReward;      ///< "r1"
    QvMMultiItem repeatReward;     ///< "r2"
    QvInt requiredItemId;          ///< "ul": the item that opens the quest, 0 for none
    RefPtr<QvMMap> map;            ///< "m": null for an unknown id
    QvInt firstFloor;              ///< "s"
    QvInt lastFloor;               ///< "v"
    QvInt prerequisiteQuestId;     ///< "o.c": the quest to clear first, 0 for none
    std::string clearMessage;      ///< "o.cm"
    RefPtr<QvOHelper> lentHelper;  ///< "o.h": replaces the helper taken along; may be null
    QvInt noRescue;                ///< "o.r"
    RefPtr<QvMParam> dailyLimit;   ///< "o.dl": may be null
};
