/*
 * Declares the quest picker for a single chapter, which is fixed at construction. The quests found
 * on entering give both the row count and the rows, and a tap on a row brings up the card of its
 * quest.
 */
#pragma once

#include "data/master/QvMQuest.h"
#include "dungeon/quest/QuestChoiceScreen.h"

/// The quests of one chapter that the player may take.
class QuestListLayer : public QuestChoiceScreen {
public:
    static QuestListLayer* create(int chapter = 0) { return make<QuestListLayer>(chapter); }
    static std::string chapterName(int chapter) { return Qv::format("第 %d 話", chapter); }
    explicit QuestListLayer(int chapter) : chapter(chapter) {}
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return chapterName(chapter); }

    /// Null only removes the card.
    void setDetailView(QvMQuest* quest);

    int scrollMenuCount() override { return static_cast<int>(quests.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    QvInt chapter;
    // Filled only between onEnter and onExit; a row's index is its position here.
    RecordList<QvMQuest> quests;
};
