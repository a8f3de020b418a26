/*
 * Lists the quests of one event, shows the card of the tapped one and starts its challenge.
 * setDetailView remembers the quest, and the card's button calls challenge, which reads that
 * remembered quest.
 */
#include "home/event/EventListLayer.h"

#include "data/store/QvDQuest.h"
#include "dungeon/quest/Departure.h"
#include "home/event/EventMenuLayer.h"

void EventListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EventMenuLayer>();
    addList(rightColumn(EventMenuLayer::kRowSize))->reveal(0.15f);
    MainLayers::onEnterAnimation(delay);
}

std::string EventListLayer::getTitle() const { return EventMenuLayer::kTitle; }

QvMenuChild* EventListLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    // scrollMenuCount still counts quests whose prerequisite is uncleared; their index gives a
    // null row.
    const RefPtr<QvMQuest> quest = questEvent->quests[index];
    if (quest->prerequisiteQuestId > 0 && QvDQuest::getInstance()->getClearCount(quest->prerequisiteQuestId) < 1)
        return nullptr;
    QvMenuChild* row = quest->createListMenu();
    // The closure holds a reference to the quest, so it lives as long as the row can be tapped.
    row->onTap = [show = unlessWaiting(Sound::Tap, [this, quest] { setDetailView(quest); })](auto...) { show(); };
    return row;
}

void EventListLayer::setDetailView(QvMQuest* quest) {
    selectedQuest = quest;
    Departure::showQuestCard(*this, quest, [this] { challenge(); });
}

void EventListLayer::challenge() {
    // A reference of its own keeps the quest alive even if selectedQuest changes during the call.
    const RefPtr<QvMQuest> quest = selectedQuest;
    if (!quest) return;
    // The limit of a quest that needs a key item is left to the server.
    if (quest->requiredItemId < 1 && quest->dailyLimit && !quest->dailyLimit->allowsMore()) {
        QvAlertLayer::show(this, "挑戰任務", "已超過每天的\n挑戰次數限制，\n無法挑戰任務。\n(每天0點重置。)");
        return;
    }
    Departure::challenge(*this, quest);
}
