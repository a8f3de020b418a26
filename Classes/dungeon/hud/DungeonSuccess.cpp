/*
 * Announces the end of a successful run and leads on to the result. The play state picks the
 * music, the banner or text, and the kind of result. The continue button goes straight to the
 * result, except after a rescue, which has to be reported to the server first. A failed report
 * shows a network alert from which it is sent again.
 */
#include "dungeon/hud/DungeonSuccess.h"

#include "data/master/QvMDungeon.h"
#include "data/owned/QvOUser.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/DungeonResult.h"
#include "engine/anim/AnimationPlayer.h"
#include "net/QvApiRescue.h"

using namespace DialogParts;

namespace {

using ResultType = DungeonResult::ResultType;

PlayState playState() { return DungeonScene::getInstance()->playState; }

bool isRescue() { return QvDQuest::getInstance()->checkRescueQuestNow(); }

void openResult(ResultType type) { DungeonResult::open(DungeonScene::getInstance()->dungeon, type); }

}  // namespace

void DungeonSuccess::onEnter() {
    FloorDialog::onEnter();
    // Loaded before startAction, where addOutcome creates the banner's player from this data.
    animations::addData("008/re_000.ssbp");
    if (playState() == PlayState::Success) {
        DungeonSound::play(DungeonSound::Fanfare);
        QvAudio::fadeoutMusic();
    } else if (playState() == PlayState::Escaped) {
        QvAudio::fadeinMusic(Music::Escape);
    }
    addBand(0.15f);
    // The play is over: the log's lines would peek out from under the band's lower edge.
    if (Node* log = DungeonScene::getHistory()) log->setVisible(false);
    // The button is added by startAction, before openAfter hides what lies under the buttons and
    // enables the menu.
    openAfter(0.15f, [this] { startAction(); });
}

void DungeonSuccess::startAction() {
    if (QvSprite* character = addCharacter(At::center(0, -125), 5)) {
        // Anchored at the bottom edge, so the position given above is where the picture's foot
        // stands, whatever its height.
        character->setAnchorPoint({0.5f, 0});
        character->runAction(act::fadeIn(0.1f));
        character->runAnimation("item_1", QvSprite::kEndless);
    }
    addButton();
    addOutcome();
}

void DungeonSuccess::addButton() {
    QvMenuChild* button = Qv::addButton(this, menu, kAccept.frame, At::center(0, -180), 20, {});
    button->onTap = [this](QvMenu*, QvMenuChild* tapped) {
        // One tap only: a second could open the result or report the rescue twice.
        tapped->setEnable(false, true);
        QvAudio::playSound(Sound::Confirm);
        proceed();
    };
    Qv::addCaption(button, "繼續", 33, kAccept.outline, 4, 5);
    fadeInButton(button, 0.4f);
}

void DungeonSuccess::addOutcome() {
    // An escape gets a plain text, a success the animated banner; other states show neither.
    if (playState() == PlayState::Escaped) {
        TextStyle style = kPlaceStyle;
        style.outlineWidth = 3;
        Qv::fadeIn(Qv::addLabel(this, "已脫離！", 38, style, At::center(0, 150), 15), 0.3f);
    } else if (playState() == PlayState::Success) {
        AnimationPlayer* banner = Qv::add(this, AnimationPlayer::create("re_000"), At::center(), 10);
        banner->play(isRescue() ? "re_000_3/0" : "re_000_1/0");
        Qv::fadeIn(banner, 0.1f);
    }
}

// Mirrors addOutcome: an escape is never reported as a rescue, and a state other than escaped or
// successful does nothing.
void DungeonSuccess::proceed() {
    if (playState() == PlayState::Escaped) return openResult(ResultType::Escape);
    if (playState() != PlayState::Success) return;
    if (isRescue()) return startRescueSuccess();
    openResult(ResultType::Clear);
}

void DungeonSuccess::startRescueSuccess() {
    Qv::startLoading(this);
    // Read before the request and put back before the code is looked at, whether the report
    // succeeded or not. With 500 in the purse, a failed attempt leaves 500, so a retry starts from
    // the same amount.
    const int purse = QvDUser::getData()->money;
    QvApiRescue::success(DungeonScene::getInstance()->dungeon, [self = RefPtr(this), purse](int code) {
        // The answer's purse is that of the departure: only the result reports what was found and spent since.
        QvDUser::getData()->money = purse;
        self->onRescueAnswer(code);
    });
}

void DungeonSuccess::onRescueAnswer(int code) {
    // The dialog may have left the scene while the request was under way; the result must not open
    // then.
    if (!isRunning()) return;
    switch (code) {
        case ResultCode::Success: openResult(ResultType::Clear); break;
        case ResultCode::QuestInterrupted: QvDQuest::getInstance()->restoreQuest(this); break;
        // Any other code ends up here, and a retry goes through the whole report again, with its
        // own loading display.
        default: showNetworkAlert(this, [this] { startRescueSuccess(); });
    }
    Qv::finishLoading(this);
}
