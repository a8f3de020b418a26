/*
 * Queues log entries and slides them in one after another. `shownCount` divides `logs` into
 * entries that are done with and entries that wait, and is the index of the next to show.
 * `onUpdate` starts a slide, the timer on that line calls `onLineSettled`, and this calls
 * `onUpdate` again for the next entry.
 */
#include "dungeon/floor/DungeonHistory.h"

#include <algorithm>

#include "dungeon/floor/DungeonPad.h"
#include "frame/QvBuilders.h"

namespace {

constexpr int kSettleTimer = 1;
// Can share its number with the settle timer, as that one runs on a line and this one on the
// layer.
constexpr int kDimTimer = 1;

constexpr int kLinesBesideFixedPad = 3;
constexpr int kLines = 5;
constexpr float kLineHeight = 30;
constexpr float kLeft = 10;
constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.2f;

Color3 outlineOf(Color3 color) {
    // A channel of 255 becomes 55; one of 180 stops at 0.
    const auto darken = [](int channel) { return std::max(0, channel - 200); };
    return {darken(color.r), darken(color.g), darken(color.b)};
}

}  // namespace

bool DungeonHistory::init() {
    setCascadeOpacity(true);
    return true;
}

void DungeonHistory::addHistory(const std::string& text, Color3 color) {
    if (text.empty()) return;
    logs.push_back({text, color});
    onUpdate();
}

void DungeonHistory::clear() {
    // Entries that still wait are skipped too, and will not slide in later.
    shownCount = static_cast<int>(logs.size());
    removeAllChildren();
    // A line that was sliding in has taken along the timer that would have ended that state.
    updateState = UpdateState::Idle;
}

void DungeonHistory::onUpdate() {
    if (shownCount >= std::ssize(logs) || updateState == UpdateState::Sliding) return;
    updateState = UpdateState::Sliding;

    stopAllActions();
    runAction(act::fadeTo(0.1f, 120));
    for (Node* line : getChildren()) {
        // The settle timer lasts as long as the slide, so the last line is put exactly in its end
        // position before anything else moves.
        line->stopAllActions();
        line->setPositionX(kLeft);
        line->setOpacity(255);
    }

    const int maxLines = DungeonPad::isFixedPadChosen() ? kLinesBesideFixedPad : kLines;
    const int lineCount = static_cast<int>(getChildren().size());
    if (lineCount >= maxLines) makeRoom(maxLines);
    slideIn(std::min(lineCount, maxLines - 1));
    ++shownCount;
}

// A line's tag is the index of its entry.
void DungeonHistory::makeRoom(int maxLines) {
    for (Node* line : getChildren()) {
        // With five lines and `shownCount` 5, the tags are 0 to 4: tag 0 fades, the rest drop one
        // line, and entry 5 takes slot 4.
        if (line->getTag() <= shownCount - maxLines) Qv::fadeOutAndRemove(line, 0.15f);
        line->runAction(act::moveBy(0.1f, {0, -kLineHeight}));
    }
}

void DungeonHistory::slideIn(int slot) {
    const LogBody& entry = logs[shownCount];
    const TextStyle style{entry.color, TextAlign::Left, outlineOf(entry.color), 2};
    const At start = At::point(kLeft - kSlideDistance, kLineHeight * static_cast<float>(slot + 1));
    Label* line = Qv::addLabel(this, entry.text, 24, style, start, shownCount, shownCount);
    Qv::fadeIn(line, kSlideSeconds);
    line->runAction(act::moveBy(kSlideSeconds, {kSlideDistance, 0}));
    Qv::addSchedule(
        line, kSlideSeconds, [this] { onLineSettled(); }, kSettleTimer);
}

void DungeonHistory::onLineSettled() {
    updateState = UpdateState::Settled;
    onUpdate();

    const auto dim = [this] {
        // If another line is sliding by now, the layer stays bright, and that line restarts the
        // wait when it settles.
        if (updateState == UpdateState::Settled) runAction(act::fadeTo(0.2f, 20));
    };
    Qv::removeSchedule(this, kDimTimer);
    Qv::addSchedule(this, 2.5f, dim, kDimTimer);
}
