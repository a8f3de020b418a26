/*
 * Manages the card, the tray, the popups and the tap lock that the smithy's screens share. A job
 * button locks the screen before its action runs, and the popups opened here receive the unlocker,
 * so that the lock ends with them. `detailView` and `materialPanel` point to what is on show and
 * are null from the moment a fade-out begins, so later calls do not touch a vanishing node.
 */
#include "smithy/SmithyScreen.h"

#include "flow/dialogs/QvItemGetLayer.h"
#include "flow/hub/MaterialPanel.h"
#include "net/QvHttp.h"

namespace {

constexpr int kCardButtonZ = 4;

void enableButtons(const QvMenu* menu, bool enable, bool changeLook) {
    menu->getMenu([=](QvMenuChild* button, int) { button->setEnable(enable, changeLook); });
}

}  // namespace

void SmithyScreen::showCard(EquipDetailView* card, bool fadesIn, int z) {
    // The old card goes at once, without a fade. `detailView` must name the new one before buttons
    // are added, as addCardButton works on it.
    removeChild(std::exchange(detailView, card));
    Qv::add(this, card, At::point(0, kCardBottom), z, kFadingTag)->setAnchorPoint({0, 0});
    if (fadesIn) Qv::fadeIn(card, kFadeSeconds);
}

void SmithyScreen::showPanel(Sprite* panel, const std::string& header, bool fadesIn, int z) {
    removeChild(std::exchange(materialPanel, panel));
    Qv::add(this, panel, At::origin(), z, kFadingTag)->setAnchorPoint({0, 0});
    // Makes the header and the items fade together with the tray.
    panel->setCascadeOpacity(true);
    MaterialPanel::addHeader(panel, header);
    if (fadesIn) Qv::fadeIn(panel, kFadeSeconds);
}

void SmithyScreen::addCardButton(const CardButton& look, std::function<void()> action) {
    // A finger that went down on the button before its card began to fade may still lift on it.
    const auto onTap = [this, card = detailView, action = std::move(action)] {
        if (!getMainSceneWait() && card == detailView) action();
    };
    QvMenuChild* button = Qv::addButton(detailView, detailView->getMenuParent(), look.picture, At::bottom(0, look.y),
                                        kCardButtonZ, onTap);
    button->setAnchorPoint({0.5f, 0});
    Qv::addCaption(button, look.caption, look.fontSize, look.outline, 4, look.captionLift);
    cardButton = button;
}

void SmithyScreen::addJobButton(const CardButton& look, std::function<void()> action) {
    addCardButton(look, [this, action = std::move(action)] {
        // Locks first, so that a second tap cannot start the job twice. The action must see that
        // the lock is lifted, through a popup or setEnableTap(true).
        setEnableTap(false);
        QvAudio::playSound(Sound::Confirm);
        action();
    });
}

void SmithyScreen::dismissCard() {
    if (!detailView) return;
    // The buttons and not their menu, which enables itself again after the tap that led here.
    enableButtons(detailView->getMenuParent(), false, false);
    Qv::fadeOutAndRemove(std::exchange(detailView, nullptr), kFadeSeconds);
}

void SmithyScreen::dismissPanel() {
    // Only a tray made as a button is listed in the menu. It is taken out before the pointer is
    // cleared below.
    if (auto* button = dynamic_cast<QvMenuChild*>(materialPanel)) menu->removeChildMenu(button);
    Qv::fadeOutAndRemove(std::exchange(materialPanel, nullptr), kFadeSeconds);
}

void SmithyScreen::setEnableTap(bool enable) {
    // The flag stops handlers that ask getMainSceneWait, while the calls below switch the buttons
    // and the list. They have to change together.
    setMainSceneWait(!enable);
    enableButtons(menu, enable, true);
    if (detailView) enableButtons(detailView->getMenuParent(), enable, true);
    setListTouchEnable(enable);
}

void SmithyScreen::notify(const std::string& message) { QvAlertLayer::show(this, getTitle(), message, unlocker()); }

// True means that the message is up and the caller should stop.
bool SmithyScreen::refuse(const std::string& refusal) {
    if (!refusal.empty()) notify(refusal);
    return !refusal.empty();
}

void SmithyScreen::confirm(const std::string& question, std::function<void()> onOk) {
    // Here `onOk` takes the place that notify gives to the unlocker, so after a yes the screen
    // stays locked until the action itself leads to an unlock.
    QvAlertLayer::show(this, getTitle(), question, std::move(onOk), unlocker());
}

void SmithyScreen::announce(const QvMMultiItem& goods) {
    QvItemGetLayer* popup = QvItemGetLayer::create(goods);
    popup->setTitle(getTitle());
    popup->closeCallback = unlocker();
    addPopup(popup, QvItemGetLayer::kZOrder);
}

bool SmithyScreen::checkAnswer(int code) {
    setMainSceneWait(true);
    return QvHttp::checkStatusCode(code, this, unlocker());
}

std::function<void()> SmithyScreen::unlocker() {
    // Holds a bare `this`, so the callback must not outlive the screen.
    return [this] { setEnableTap(true); };
}
