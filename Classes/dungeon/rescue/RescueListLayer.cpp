/*
 * Lists the open requests for rescue, of everyone or of friends, and shows the card of the
 * selected one. Two requests run in turn: the first brings the records, the second the current
 * events, and only then are rows built, because createRow leaves out quests whose event is not
 * running. Taps change selected, and setDetailView passes it on to Departure.
 */
#include "dungeon/rescue/RescueListLayer.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDEvent.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/Departure.h"
#include "net/QvApiQuest.h"
#include "net/QvApiRescue.h"
#include "net/QvHttp.h"

namespace {

// An event id below 1 marks a quest outside events, which can be entered at any time. Otherwise
// its event must be in the list that startGetEvent has refreshed.
bool canBeEntered(const QvMQuest* quest) {
    if (!quest) return false;
    const auto holdsQuest = [quest](const QvMQuestEvent* event) { return event->id == quest->eventId; };
    return quest->eventId < 1 || std::ranges::any_of(QvDEvent::getInstance()->questEventList, holdsQuest);
}

/// Null without a mob or its picture.
QvSprite* makeFallenFigure(const QvMMob* mob) {
    QvSprite* figure = mob ? records::idleFigure(mob->getPathImage()) : nullptr;
    if (!figure) return nullptr;
    figure->setOpacity(220);
    // The empty offset keeps the figure in place, so it only bobs up by 5 and back every 3
    // seconds.
    figure->runAction(act::forever(act::jumpBy(3, {}, 5, 1)));
    Qv::addPixelArt(figure, "010/104.pvr.ccz", At::top(0, 0), 1);
    return figure;
}

void addChallengerCount(QvMenuChild* row, int count) {
    constexpr TextStyle kStyle{.align = TextAlign::Right, .outline = {245, 75, 70}, .outlineWidth = 3};
    Label* line = Qv::addLabel(row, Qv::format("現在一共有 %d人 正在挑戰!!", count), 19, kStyle, At::top(0, -15, 1), 4);
    // One round takes 1.3 seconds: 0.4 to dim, 0.7 to return to full and 0.2 to rest.
    line->runAction(act::forever(act::sequence({act::fadeTo(0.4f, 130), act::fadeIn(0.7f), act::delay(0.2f)})));
}

}  // namespace

void RescueListLayer::startGetRescue() {
    const auto getRequests = mode == Mode::Friends ? QvApiRescue::getDataFriend : QvApiRescue::getData;
    getRequests(request([this](int code, const QvApiRescue::Requests& requests) {
        if (code != ResultCode::Success) {
            QvHttp::checkStatusCode(code, this);
            return;
        }
        players = requests;
        // The old choice belongs to the replaced list, so it must not be compared with the new
        // records.
        selected = nullptr;
        // With no records there are no rows to filter, so the event request is skipped.
        if (players.empty()) {
            showPlayers();
        } else {
            startGetEvent();
        }
    }));
}

void RescueListLayer::startGetEvent() {
    QvApiQuest::getEvent(request([this](int code) {
        if (code == ResultCode::Success) {
            showPlayers();
        } else {
            QvHttp::checkStatusCode(code, this);
        }
    }));
}

QvMenuChild* RescueListLayer::createRow(const QvORescue& player) {
    // Null means no row for this record. The check also rules out a missing quest, whose first
    // floor is read below.
    if (!canBeEntered(player.quest)) return nullptr;
    const std::string floors = Qv::format("%s %d%s>>%d%s", DialogParts::mapName(player.quest), player.quest->firstFloor,
                                          "層", player.floor, "層");
    QvMenuChild* row = player.createListMenu(makeFallenFigure(player.mob), floors, 18);
    if (player.challengers >= 1) addChallengerCount(row, player.challengers);
    return row;
}

void RescueListLayer::onRow(QvORescue* player) {
    // A second tap on the same row clears the choice. Tapping A, A, B selects A, then nothing,
    // then B.
    selected = player == selected ? nullptr : player;
    setDetailView();
}

void RescueListLayer::setDetailView() { Departure::showRescueCard(*this, selected); }

void RescueListLayer::actionTalk() {
    if (mode == Mode::Friends) {
        remark("現在好像沒有好友\n等待救援……", "這些好友等著救援呢。\n你要對朋友好些。");
    } else {
        remark("現在好像沒有妖精\n等待救援……", "這些妖精等著救援呢。\n給他們看看你的慈悲。");
    }
}
