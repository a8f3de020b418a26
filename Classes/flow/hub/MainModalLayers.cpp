/*
 * Gives the hub's dialogs their common life and look. Entry creates the menu and claims the
 * touches; a timer then enables the menu and clears the hub's wait flag. The exit marks the dialog
 * as closing, which makes a late entry timer and further close calls do nothing, then fades it out
 * and removes it 0.1 s later.
 */
#include "flow/hub/MainModalLayers.h"

#include "flow/hub/MainLayers.h"

namespace {

enum Timer { Entry = 901, Exit = 902 };

}  // namespace

void MainModalLayers::onEnter() {
    HubLayer::onEnter();
    menu = addChild(QvMenu::create(), kMenuZ);
    // Accepting the touch in onBegan is what brings its end to this listener, and swallowing it
    // keeps it from the screen below.
    addTouchListener({
        .swallow = true,
        .onBegan = [](const Touch&) { return true; },
        .onEnded = [this](const Touch&) { callIfSet(touchEndedCallback); },
    });
}

void MainModalLayers::onEnterAnimation(float delay) {
    // A dialog may close, or drop its menu, before its entry ends; its exit then frees the hub.
    const auto takeTaps = [this] {
        if (closing) return;
        if (menu) menu->setEnable(true);
        setMainSceneWait(false);
    };
    Qv::addSchedule(this, delay, takeTaps, Timer::Entry);
}

void MainModalLayers::onExitAnimation() {
    closing = true;
    if (menu) menu->setEnable(false);
    autoFadeout();
    const auto leave = [this] {
        // Removal comes last, as it may drop the last reference to the dialog that this function
        // works on.
        setMainSceneWait(false);
        removeFromParent();
    };
    Qv::addSchedule(this, 0.1f, leave, Timer::Exit);
}

MainLayers* MainModalLayers::getOwner() const { return owner; }

MainScene* MainModalLayers::getMainScene() const { return owner ? owner->getMainScene() : nullptr; }

void MainModalLayers::close() {
    if (owner && !closing) owner->removeModalLayer();
}

Sprite* MainModalLayers::addPaper(int dimOpacity, int dimmerZ, int paperZ) {
    Qv::addDimmer(this, dimOpacity, 0.1f, dimmerZ, kFadingTag);
    Sprite* paper = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), paperZ, kFadingTag);
    Qv::fadeIn(paper, 0.1f);
    return paper;
}

Sprite* MainModalLayers::addRisingBoard(int z) {
    Qv::addDimmer(this, 100, 0.1f, 0, kFadingTag);
    // Placed 100 below the bottom edge, the board ends flush with it after rising by 100.
    Sprite* board = Qv::addSprite(this, "100/101.pvr.ccz", At::bottom(0, -100), z, kFadingTag);
    board->setAnchorPoint({0.5f, 0});
    Qv::fadeIn(board, 0.1f);
    board->runAction(act::moveBy(0.1f, {0, 100}));
    return board;
}

QvMenuChild* MainModalLayers::addFadingButton(const std::string& picture, At at, int z, std::function<void()> onTap) {
    QvMenuChild* button = Qv::addButton(this, menu, picture, at, z, std::move(onTap));
    button->setTag(kFadingTag);
    button->setCascadeOpacity(true);
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(0.1f));
    return button;
}

QvMenuChild* MainModalLayers::addCloseButton(Node* parent, At at, int z) {
    return Qv::addButton(parent, menu, "100.010.1.png", at, z, unlessWaiting(Sound::Cancel, [this] { close(); }));
}
