/*
 * The common frame of the screens that list rescue records. Entering adds the list and calls
 * fetch; the derived class stores the answer in players and calls showPlayers, which fills the
 * list and has the mistress or another voice remark on it through actionTalk.
 */
#include "dungeon/rescue/RescueRecordScreen.h"

#include "dungeon/quest/Bathhouse.h"
#include "dungeon/rescue/RescueMenuLayer.h"

void RescueRecordScreen::onExit() {
    players.clear();
    ListScreen::onExit();
}

void RescueRecordScreen::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<RescueMenuLayer>();
    ListShape column = rightColumn({550, 130});
    column.blank = {30, 0};
    addList(column);
    // Comes after addList, since the answer refreshes that list.
    fetch();
    MainLayers::onEnterAnimation(delay);
}

QvMenuChild* RescueRecordScreen::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    QvORescue* player = players[index];
    QvMenuChild* row = createRow(*player);
    // createRow may give null, as RescueListLayer does for an event that is over; then there is
    // nothing to tap and null is passed on.
    if (row) row->onTap = [tap = unlessWaiting(Sound::Tap, [this, player] { onRow(player); })](auto...) { tap(); };
    return row;
}

void RescueRecordScreen::showPlayers() {
    if (players.empty()) {
        addEmptySign();
    } else {
        scrollList->refreshView(true);
    }
    actionTalk();
}

void RescueRecordScreen::remark(const std::string& onEmptyList, const std::string& onFilledList) {
    if (players.empty()) {
        say(onEmptyList);
    } else {
        say(Bathhouse::kMistress, Face::Calm, onFilledList);
    }
}
