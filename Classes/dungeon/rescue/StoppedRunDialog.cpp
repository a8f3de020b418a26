/*
 * Holds what the dialogs about a stopped run share: reading the run from QvDQuest, laying out the
 * band, message and buttons, and acting on the outcome. An answer from the server enters at
 * onResumeAnswer, which goes back into the dungeon on success and hands other codes to
 * showFailure.
 */
#include "dungeon/rescue/StoppedRunDialog.h"

#include "data/store/QvDQuest.h"
#include "dungeon/quest/Departure.h"
#include "dungeon/quest/DungeonResult.h"
#include "net/QvHttp.h"

// Null when there is no run or the run has no character, so callers must check. The pointer is
// borrowed from the run's record.
const QvMMob* StoppedRunDialog::carriedMob() {
    const QvOQuest* run = QvDQuest::getInstance()->getData();
    return run && run->mob ? run->mob->master.get() : nullptr;
}

std::string StoppedRunDialog::place() {
    const QvMQuest* quest = QvDQuest::getInstance()->getDataMaster();
    return quest ? DialogParts::placeText(quest, QvDQuest::getDungeonLevel()) : "";
}

void StoppedRunDialog::addBand(float fadeSeconds) {
    Qv::fadeIn(Qv::addSprite(this, DialogParts::kBand, At::center(), 1), fadeSeconds);
}

void StoppedRunDialog::addMessage(const std::string& text) {
    Qv::fadeIn(Qv::addLabel(this, text, 28, {}, At::center(0, -70), 5), 0.2f);
}

void StoppedRunDialog::addChoice(const DialogParts::ButtonLook& look, const std::string& caption, At at, int sound,
                                 std::function<void()> action, bool enabled, int captionSize) {
    QvMenuChild* button =
        DialogParts::addChoice(this, menu, look, caption, captionSize, at, 10, unlessWaiting(sound, std::move(action)));
    button->setEnable(enabled, true);
    DialogParts::fadeInButton(button, 0.2f);
}

void StoppedRunDialog::startFailure() {
    // The hub is made to wait first, so that buttons wrapped in unlessWaiting do nothing while the
    // result opens.
    setMainSceneWait(true);
    QvAudio::crossfadeMusic(Music::Defeat);
    DungeonResult::open(nullptr, DungeonResult::ResultType::Failure);
}

void StoppedRunDialog::onResumeAnswer(int code, bool revive) {
    if (code != ResultCode::Success) return showFailure(code);
    setMainSceneWait(true);
    // The run's data is updated, with or without revival, before the dungeon is entered with it.
    QvDQuest::getInstance()->updateDataStart(revive);
    Departure::enterDungeon();
}

void StoppedRunDialog::showFailure(int code) {
    if (code == ResultCode::QuestInterrupted) {
        QvDQuest::getInstance()->restoreQuest(this);
    } else {
        QvHttp::checkStatusCode(code, this);
    }
}
