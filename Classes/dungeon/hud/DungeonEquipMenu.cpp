/*
 * Shows the helper and the carried pieces in a side panel and lets the player put pieces on or
 * take them off. Entering builds the panel, opens the status sheet and hides the parts of the HUD
 * that are in the way; leaving shows them again. A tap on the list opens a card, at most one at a
 * time, and the card's button leads through `setWorn` to the hero, the displays and the removal of
 * the card.
 */
#include "dungeon/hud/DungeonEquipMenu.h"

#include "data/master/QvMHelper.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOHelper.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "dungeon/hud/WearButtons.h"
#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/HelperDetailView.h"

using namespace DialogParts;

namespace {

// Tag of the schedule that opens the menu.
constexpr int kOpenTimer = 1;
/// Also its z-order.
constexpr int kCardTag = 50;

}  // namespace

void DungeonEquipMenu::onEnter() {
    Layer::onEnter();
    menu = addChild(QvMenu::create());
    // The menu is enabled after 0.2 seconds, when the panel's slide of 0.1 seconds is over.
    const auto open = [this] { menu->setEnable(true); };
    Qv::addSchedule(this, 0.2f, open, kOpenTimer);

    panel = Qv::addSprite(this, "010/302.pvr.ccz", At::center(50, 0, 1), 1);
    // Anchored at its right edge, the panel starts 50 to the right and slides back by the same
    // amount.
    panel->setAnchorPoint({1, 0.5f});
    panel->runAction(act::moveBy(0.1f, {-50, 0}));

    addCloseButton();
    addHeading("010.211.png", -20);
    addHelperButton();
    addHeading("010.214.png", -235);
    QvDEquip::getInstance()->getHavingEquip([this](QvOEquip* piece, int index) { addPieceButton(piece, index); });
    DungeonScene::getInstance()->showMobStatus(false);
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) {
        hud->setShown(DungeonMainUI::Covered::HelperAndEquipment, false);
        hud->setShown(DungeonMainUI::Covered::Money, false);
        // `screenBox` takes in the panel's children, so this comes after the buttons have been
        // added. The nodes hidden here are remembered, because `onExit` must show just these
        // again.
        hiddenUnder = hud->hideWhereMet(DialogParts::screenBox(panel));
    }
}

void DungeonEquipMenu::onExit() {
    // The HUD may be gone when the scene is torn down, hence the test. The nodes in `hiddenUnder`
    // are held by reference and can be shown either way.
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) {
        hud->setShown(DungeonMainUI::Covered::HelperAndEquipment, true);
        hud->setShown(DungeonMainUI::Covered::Money, true);
    }
    for (Node* node : hiddenUnder) node->setVisible(true);
    hiddenUnder.clear();
    Layer::onExit();
}

void DungeonEquipMenu::addCloseButton() {
    QvMenuChild* button = Qv::addButton(this, menu, kCloseButton, At::center(-230, 260, 1), 100, [this] {
        QvAudio::playSound(Sound::Cancel);
        // `closeEquipMenu` removes this layer alone, so the status sheet has to be closed
        // separately. The removal comes last, as it may destroy the layer.
        DungeonScene::getInstance()->hideMobStatus();
        closeEquipMenu();
    });
    button->setAnchorPoint({1, 0.5f});
    fadeInButton(button, 0.2f);
}

void DungeonEquipMenu::addHeading(const std::string& frame, float y) {
    Qv::addSprite(panel, frame, At::top(-20, y, 1), 10)->setAnchorPoint({1, 1});
}

void DungeonEquipMenu::addHelperButton() {
    QvMenuChild* button = Qv::add(panel, Qv::makeButton("010.210.png"), At::top(-120, -120, 1), 1);
    const RefPtr helper(QvDHelper::getInstance()->getHavingHelper());
    // Without a helper the empty frame stays as a placeholder. It is never given to the menu, so
    // it takes no taps.
    if (!helper) return;
    Qv::add(button, helper->master->createSprite(), At::center(0, 15));
    // The callback holds a reference, so the helper outlives any change of the store while the
    // button exists.
    button->onTap = [this, helper](QvMenu*, QvMenuChild*) { showCard(HelperDetailView::create(helper.get())); };
    menu->addChildMenu(button);
}

void DungeonEquipMenu::addPieceButton(QvOEquip* piece, int index) {
    QvMenuChild* button = piece->createMenu(QvOEquip::EffectType::WithWear);
    if (!button) return;
    // The rows are 120 apart: index 0 lies at -320, index 1 at -440 and index 2 at -560. A piece
    // without a button leaves its row empty, since the index comes from the store.
    Qv::add(panel, button, At::top(-120, -320 - 120.0f * index, 1), 1, index);
    WearButtons::showWhetherWorn(button, *DungeonScene::getMe(), piece);
    button->onTap = [this, held = RefPtr(piece)](QvMenu*, QvMenuChild* tapped) { showPiece(held, tapped); };
    menu->addChildMenu(button);
}

void DungeonEquipMenu::showCard(PagedCard* card) {
    // Removing the old card first keeps a single one open, even when the new card could not be
    // made. The piece buttons have tags too, but they are children of the panel and are not found
    // here.
    removeChildByTag(kCardTag);
    QvAudio::playSound(Sound::Tap);
    if (card) Qv::add(this, card, At::bottom(-230, 5, 1), kCardTag, kCardTag)->setAnchorPoint({1, 0});
}

void DungeonEquipMenu::showPiece(QvOEquip* piece, Sprite* listButton) {
    EquipDetailView* card = EquipDetailView::create(piece);
    showCard(card);
    if (!card) return;

    const QvDGCharMe& me = *DungeonScene::getMe();
    // Whether the piece is worn is noted when the card opens. That cannot go stale through the
    // toggle, because `setWorn` removes the card and the next one reads the state afresh.
    const auto toggle = [this, held = RefPtr(piece), listButton, worn = me.checkEquip(piece)] {
        setWorn(held, listButton, !worn);
    };
    WearButtons::addToCard(card, me, piece, toggle);
}

void DungeonEquipMenu::setWorn(QvOEquip* piece, Sprite* listButton, bool worn) {
    DungeonSound::play(worn ? DungeonSound::Wear : DungeonSound::TakeOff);
    if (worn) {
        DungeonScene::getMe()->setEquip(piece, true);
    } else {
        DungeonScene::getMe()->erasetEquip(piece, true);
    }
    // The hero has changed by now, so the list button, the status sheet and the HUD all read the
    // new state.
    WearButtons::showWhetherWorn(listButton, *DungeonScene::getMe(), piece);
    DungeonScene::getInstance()->refreshMobStatus();
    DungeonScene::getMainUI()->refreshMob();
    DungeonScene::getMainUI()->refreshEquip();
    // Last, because the card owns the button whose callback is running here.
    removeChildByTag(kCardTag);
}
