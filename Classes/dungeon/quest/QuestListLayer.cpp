/*
 * Shows the quests of one chapter and the card of the one tapped. Entering filters the master list
 * into quests, which the greeting and the rows then read, and leaving empties it. A tap on a row
 * leads through setDetailView to the card, whose challenge callback hands over to Departure.
 */
#include "dungeon/quest/QuestListLayer.h"

#include "data/store/QvDMaster.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/quest/Bathhouse.h"
#include "dungeon/quest/Departure.h"
#include "dungeon/quest/QuestGroupLayer.h"

namespace {

// A story quest is offered only while it is the player's latest one, so cleared story quests drop
// out. Other kinds open once their prerequisite has been cleared at least once; a prerequisite id
// below 1 means there is none.
bool isOffered(const QvMQuest& quest) {
    if (!quest.map) return false;
    switch (quest.nodeKind) {
        case QvMQuest::NodeKind::Story: return quest.id == QvDUser::getData()->latestQuestId;
        case QvMQuest::NodeKind::Event: return false;
        default:
            return quest.prerequisiteQuestId < 1 ||
                   QvDQuest::getInstance()->getClearCount(quest.prerequisiteQuestId) > 0;
    }
}

}  // namespace

void QuestListLayer::onEnter() {
    QuestChoiceScreen::onEnter();
    for (QvMQuest* quest : QvDMaster::getInstance()->questList) {
        if (quest->group == chapter && isOffered(*quest)) quests.emplace_back(quest);
    }
}

void QuestListLayer::onExit() {
    // onEnter appends, so without this a second entry would list the quests twice.
    quests.clear();
    QuestChoiceScreen::onExit();
}

void QuestListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<QuestGroupLayer>();
    if (quests.empty()) {
        say("現在沒有任務能做。\n休息也是很重要的嘛。");
    } else {
        say(Bathhouse::kMistress, Face::Calm, "你要挑戰哪個任務？\n一路小心啊。");
    }
    showChoices({530, 110}, delay);
}

QvMenuChild* QuestListLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    QvMQuest* quest = quests[index];
    QvMenuChild* row = quest->createListMenu();
    row->onTap = [show = unlessWaiting(Sound::Tap, [this, quest] { setDetailView(quest); })](auto...) { show(); };
    return row;
}

void QuestListLayer::setDetailView(QvMQuest* quest) {
    // The callback holds its own reference, so the quest stays alive for it even after onExit has
    // emptied the list.
    const auto challenge = [this, held = RefPtr(quest)] { Departure::challenge(*this, held); };
    Sprite* card = Departure::showQuestCard(*this, quest, challenge);
    if (!card) return;
    // The start values pair with the actions below: -10 moved by 20 ends at 10, and -10 degrees
    // turned by 10 ends upright.
    card->placeCenter(-10, 0, 0);
    card->setRotation(-10);
    card->setOpacity(0);
    card->runAction(act::spawn({act::fadeIn(0.1f), act::easeBackOut(act::moveBy(0.35f, {20, 0})),
                                act::easeBounceOut(act::rotateBy(0.35f, 10))}));
}
