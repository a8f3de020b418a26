/*
 * Common ground of the dialogs over the floor: a menu, timed opening and removal, and the hiding
 * of HUD parts that the dialog would cut. A subclass calls onEnter first, since the menu is
 * created there, and then openAfter to make it react. Everything put out of sight is collected in
 * hiddenUnder, and onExit shows it again, however the dialog was closed.
 */
#include "dungeon/hud/FloorDialog.h"

#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonHistory.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "frame/Callback.h"

namespace {

constexpr char kOpenTimer[] = "open";
constexpr char kRemoveTimer[] = "remove";
}  // namespace

void FloorDialog::onEnter() {
    Layer::onEnter();
    menu = addChild(QvMenu::create());
    swallowTouches();
}

void FloorDialog::onExit() {
    for (Node* node : hiddenUnder) node->setVisible(true);
    hiddenUnder.clear();
    Layer::onExit();
}

void FloorDialog::openAfter(float seconds, std::function<void()> prepare) {
    // The order matters: prepare may add the buttons, whose boxes are then measured, and taps are
    // accepted last. Only a dialog with a band hides things under its buttons.
    const auto open = [this, prepare = std::move(prepare)] {
        callIfSet(prepare);
        if (band) hideUnderButtons();
        menu->setEnable(true);
    };
    Qv::addSchedule(this, seconds, open, kOpenTimer);
}

void FloorDialog::removeAfter(float seconds) {
    const auto remove = [this] { removeFromParent(); };
    Qv::addSchedule(this, seconds, remove, kRemoveTimer);
}

void FloorDialog::returnToCharacter(float removalSeconds, std::function<void()> onArrival) {
    std::function<void()> arrive;
    if (onArrival) {
        // The reference keeps the dialog alive past its removal, until onArrival has returned.
        arrive = [self = RefPtr(this), onArrival = std::move(onArrival)] {
            self->removeFromParent();
            onArrival();
        };
    } else {
        removeAfter(removalSeconds);
    }
    DungeonScene::getInstance()->cameraMoveTarget(DungeonScene::getMe(), 0.15f, std::move(arrive));
}

void FloorDialog::fadeOut() {
    dropMenu();
    for (Node* child : getChildren()) {
        // Without the cascade, a child's own children would stay opaque while it fades.
        child->setCascadeOpacity(true);
        child->runAction(act::fadeOut(0.1f));
    }
}

void FloorDialog::fadeAway(float removalSeconds) {
    fadeOut();
    removeAfter(removalSeconds);
}

Sprite* FloorDialog::addBand(float seconds, int opacity) {
    band = Qv::addSprite(this, DialogParts::kBand, At::center(), 1);
    band->setCascadeOpacity(true);
    band->setOpacity(0);
    band->runAction(act::fadeTo(seconds, opacity));
    // Hidden at once, not when the band has finished fading in.
    hideUnder(DialogParts::screenBox(band));
    return band;
}

void FloorDialog::hideUnder(const Rect& area) {
    DungeonMainUI* hud = DungeonScene::getMainUI();
    if (!hud) return;
    std::vector<RefPtr<Node>> hidden = hud->hideWhereMet(area);
    // Appended, because the band and each button add their own finds.
    hiddenUnder.insert(hiddenUnder.end(), hidden.begin(), hidden.end());
}

void FloorDialog::hideUnderButtons() {
    DungeonHistory* log = DungeonScene::getHistory();
    menu->getMenu([this, log](QvMenuChild* button, int) {
        if (!button->isVisible()) return;
        const Rect box = DialogParts::screenBox(button);
        hideUnder(box);
        // A log that is already hidden is left alone, so onExit doesn't show one that something
        // else put away, and it is listed only once.
        if (log && log->isVisible() && DialogParts::meetOnScreen(DialogParts::screenBox(log), box)) {
            log->setVisible(false);
            hiddenUnder.emplace_back(log);
        }
    });
}

QvSprite* FloorDialog::addCharacter(At at, int z) {
    const QvDGCharMe* me = DungeonScene::getMe();
    QvSprite* picture = me && me->mob ? QvSprite::create(me->mob->getPathImage()) : nullptr;
    if (!picture) return nullptr;
    Qv::add(this, picture, at, z);
    picture->setScale(2);
    // The caller has to fade it in.
    picture->setOpacity(0);
    return picture;
}
