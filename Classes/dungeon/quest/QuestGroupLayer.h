/*
 * Declares the chapter menu, whose row count and rows both follow from one number that is read
 * anew on each entry.
 */
#pragma once

#include "dungeon/quest/QuestChoiceScreen.h"

/// The chapters that the player has reached, the newest first.
class QuestGroupLayer : public QuestChoiceScreen {
public:
    static QuestGroupLayer* create() { return make<QuestGroupLayer>(); }
    void onEnter() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "通常任務"; }

    int scrollMenuCount() override { return newestChapter; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    // While this is 0 the list has no rows.
    int newestChapter = 0;
};
