#pragma once

#include "data/master/QvMQuestEvent.h"
#include "flow/hub/ListScreen.h"

/// The quests of one event. Those whose prerequisite was never cleared are left out.
class EventListLayer : public ListScreen {
public:
    explicit EventListLayer(QvMQuestEvent* questEvent) : questEvent(questEvent) {}
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float) override { MainLayers::onExitAnimation(0.15f); }
    std::string getTitle() const override;

    int scrollMenuCount() override { return static_cast<int>(questEvent->quests.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    /// Shows the quest's card with its challenge button; null only removes the card.
    void setDetailView(QvMQuest* quest);

private:
    /// Of `selectedQuest`.
    void challenge();

    RefPtr<QvMQuestEvent> questEvent;
    RefPtr<QvMQuest> selectedQuest;  ///< Whose card is shown.
};
