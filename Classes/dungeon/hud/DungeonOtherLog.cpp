/*
 * Lists the floor's log in a scrollable view inside the pause screen's frame, once the opening
 * time has passed. The entries are stored oldest first and walked backwards, so the newest stands
 * at the top.
 */
#include "dungeon/hud/DungeonOtherLog.h"

#include <algorithm>

#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonScene.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kLinePitch = 26;
constexpr float kViewWidth = 750;
constexpr float kListWidth = 800;
/// Room below the oldest line.
constexpr float kListMargin = 30;

}  // namespace

void DungeonOtherLog::onEnter() {
    PauseScreen::onEnter();
    addCloseButton();
    openAfter(kFadeSeconds, [this] { addList(); });
}

void DungeonOtherLog::addList() {
    const std::vector<DungeonHistory::LogBody>& entries = DungeonScene::getHistory()->getLog();
    if (entries.empty()) {
        Qv::addLabel(frame, "沒有迷宮內的履歷。", 27, {}, At::center());
        return;
    }

    const float viewHeight = frame->getContentSize().height;
    // The list is at least as tall as the view. With a view of 400, 10 entries give 400 + 30 = 430
    // and 20 entries give 520 + 30 = 550.
    const float listHeight = std::max(kLinePitch * entries.size(), viewHeight) + kListMargin;
    ScrollView* view = Qv::add(frame, ScrollView::create({kViewWidth, viewHeight}), At::bottom(-400, 0));
    view->setDirection(ScrollView::Direction::Vertical);
    view->setScrollSize({kListWidth, listHeight});
    // Starts at the top of the list: 400 - 550 = -150 in the second case.
    view->setContentOffset({0, viewHeight - listHeight});
    view->setCascadeOpacity(true);
    view->getContainer()->setCascadeOpacity(true);

    float y = -25;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, y -= kLinePitch) {
        const TextStyle style{.color = entry->color, .align = TextAlign::Left};
        Qv::addLabel(view->getContainer(), entry->text, 20, style, At::top(0, y, 0));
    }
}
