/*
 * Lists the chapters the player has reached and opens the quest list of the one that is tapped.
 * Entering copies the highest chapter number into newestChapter, which then decides the greeting,
 * the number of rows and the chapter behind each row.
 */
#include "dungeon/quest/QuestGroupLayer.h"

#include <algorithm>

#include "data/store/QvDUser.h"
#include "dungeon/quest/Bathhouse.h"
#include "dungeon/quest/QuestListLayer.h"
#include "dungeon/quest/QuestMenuLayer.h"

void QuestGroupLayer::onEnter() {
    QuestChoiceScreen::onEnter();
    // A negative group becomes 0, which means no chapters and the greeting that turns the player
    // away.
    newestChapter = std::max(0, QvDUser::getData()->group.get());
}

void QuestGroupLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<QuestMenuLayer>();
    say(Bathhouse::kMistress, Face::Sly,
        newestChapter > 0 ? "飯團和草藥都裝進包裹了嗎？\n還要帶上裝備和付喪神哦。"
                          : "哎喲，這裡正施工呢。\n這陣子還不能進。");
    showChoices({480, 100}, delay);
}

QvMenuChild* QuestGroupLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= newestChapter) return nullptr;
    // Puts the newest first: with newestChapter 5, index 0 opens chapter 5 and index 4 opens
    // chapter 1.
    const int chapter = newestChapter - index;
    const auto open = [this, chapter] { openScreen<QuestListLayer>(chapter); };
    QvMenuChild* cell = Qv::makeButton("103.100.11.png", unlessWaiting(Sound::Tap, open));
    Qv::addLabel(cell, QuestListLayer::chapterName(chapter), 30, {}, At::center());
    return cell;
}
