/*
 * Lets the player answer a meeting on the floor by sending one of five stamps, by saying good-bye
 * or by putting it off. Entering hides the HUD's money and builds the controls once the dialog has
 * opened; leaving shows the money again. A tapped stamp is only previewed on the met player's row
 * and remembered until it is sent. Sending and good-bye end in the same parting, which runs the
 * close callback, while putting it off skips that.
 */
#include "dungeon/hud/DungeonGreet.h"

#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "flow/dialogs/GreetSendLayer.h"
#include "frame/Callback.h"
#include "net/QvApiHome.h"

using namespace DialogParts;

namespace {

constexpr char kSheet[] = "100/015.plist";
constexpr char kPrompt[] = "請選擇要發送的印章";
constexpr int kStampCount = 5;

}  // namespace

bool DungeonGreet::init() {
    for (int number = 1; number <= kStampCount; ++number) {
        stamps.emplace_back(QvMMedia::create(QvMMedia::MediaKey::Stamp, number));
    }
    return FloorDialog::init();
}

void DungeonGreet::onEnter() {
    FloorDialog::onEnter();
    frames::addSheet(kSheet);
    addBand(0.15f);
    // The stamp tried on the met player's row rises over the HUD's money.
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) hud->setShown(DungeonMainUI::Covered::Money, false);
    openAfter(0.15f, [this] { startAction(); });
}

void DungeonGreet::onExit() {
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) hud->setShown(DungeonMainUI::Covered::Money, true);
    frames::removeSheet(kSheet);
    FloorDialog::onExit();
}

void DungeonGreet::startAction() {
    if (profile) row = Qv::add(this, profile->createListMenu(), At::center(0, 170), 3);
    Qv::addLabel(this, kPrompt, 27, {}, At::center(0, 60), 2);
    addStampButtons();
    addChoice(this, menu, kAccept, "發送足跡", 34, At::center(240, -210), 10, [this] { onSend(); });
    addChoice(this, menu, kDecline, "拜拜", 34, At::center(-240, -210), 10, [this] { onGoodBye(); });
    addChoice(this, menu, kAlternative, "稍後再說", 34, At::center(0, -210), 10, [this] { onLater(); });
}

void DungeonGreet::addStampButtons() {
    float x = -280;
    for (QvMMedia* stamp : stamps) {
        QvMenuChild* button = QvMenuChild::create(stamp->getImagePath());
        // A stamp without a button leaves no gap, because x moves on only after one is placed:
        // five buttons stand at -280, -140, 0, 140 and 280.
        if (!button) continue;
        button->onTap = [this, stamp](QvMenu*, QvMenuChild*) { choose(stamp); };
        menu->addChildMenu(Qv::add(this, button, At::center(x, -50), 10));
        x += 140;
    }
}

void DungeonGreet::choose(QvMMedia* stamp) {
    if (busy || !row) return;
    QvAudio::playSound(Sound::Tap);
    chosen = stamp;
    GreetSendLayer::showPreview(row, *stamp, At::top(-55, -5, 1));
}

void DungeonGreet::onSend() {
    // The flag is tested and set in one step, so a second tap does nothing until the alert for a
    // missing stamp clears it.
    if (std::exchange(busy, true)) return;
    QvAudio::playSound(Sound::Confirm);
    if (chosen) {
        startSendGreet();
    } else {
        QvAlertLayer::show(this, "", kPrompt, [this] { busy = false; });
    }
}

// The callback holds a reference, so the dialog still exists when the answer comes, whatever its
// code.
void DungeonGreet::startSendGreet() {
    // A greeting that fails is not worth an alert in the middle of a run.
    QvApiHome::sendGreet(profile, chosen->number, [self = RefPtr(this)](int) { self->part(); });
}

void DungeonGreet::onGoodBye() {
    if (std::exchange(busy, true)) return;
    QvAudio::playSound(Sound::Cancel);
    part();
}

void DungeonGreet::onLater() {
    if (busy) return;
    QvAudio::playSound(Sound::Tap);
    removeFromParent();
}

void DungeonGreet::part() {
    // An answer may come after the dialog has left the scene, and the close callback must not run
    // then.
    if (!isRunning()) return;
    callIfSet(onClose);
    removeFromParent();
}
