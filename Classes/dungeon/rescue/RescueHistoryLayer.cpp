/*
 * Fills the shared record screen with the players who came to this one's rescue. fetch in the base
 * flow leads to startRescueHistory, whose answer stores the records and calls showPlayers; that
 * builds the rows through createRow and lets actionTalk comment on them.
 */
#include "dungeon/rescue/RescueHistoryLayer.h"

#include "dungeon/hud/DialogParts.h"
#include "flow/dialogs/ProfileDetailView.h"
#include "net/QvApiRescue.h"
#include "net/QvHttp.h"

void RescueHistoryLayer::startRescueHistory() {
    QvApiRescue::history(request([this](int code, const QvApiRescue::Requests& rescuers) {
        if (code != ResultCode::Success) {
            QvHttp::checkStatusCode(code, this);
            return;
        }
        // Stored before showPlayers, which decides between the empty sign and the rows by this
        // list.
        players = rescuers;
        showPlayers();
    }));
}

QvMenuChild* RescueHistoryLayer::createRow(const QvORescue& player) {
    constexpr TextStyle kStyle{.color = kWhite, .align = TextAlign::Right, .outline = {190, 90, 45}, .outlineWidth = 3};
    QvMenuChild* row = player.createListMenu(Qv::toTimeString(player.age, true) + "前");
    const std::string deed = Qv::format("%s %s", DialogParts::placeText(player.quest, player.floor), "救出！");
    Qv::addLabel(row, deed, 20, kStyle, At::top(0, -13, 1), 4);
    return row;
}

void RescueHistoryLayer::onRow(QvORescue* player) { addModalLayer(ProfileDetailView::create(player)); }

void RescueHistoryLayer::actionTalk() {
    remark("好像沒有\n願意救你的恩人……", "這些是救了你的恩人。\n要去打個招呼嗎？");
}
