/*
 * Shows the player's fairy in its room, with a status sheet and a column of equipment. onEnter
 * makes the character and loads the layout, and onEnterAnimation builds the three parts only if
 * there is a character. A tap on a piece opens its card, from which toggleWorn changes what is
 * worn, saves it and redraws the sheet. selectedEquip and the child tagged kCardZ belong together,
 * and closeCard resets both.
 */
#include "home/fairy/HomeMobStatus.h"

#include "data/owned/QvOEquip.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDMob.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/hud/WearButtons.h"
#include "flow/dialogs/EquipDetailView.h"
#include "flow/hub/MainTalkLayer.h"
#include "home/HomeMenuLayer.h"
#include "home/fairy/FairyRoom.h"
#include "home/social/ProfileTextDialog.h"

namespace {

// The room's and the card's are their tags too.
constexpr int kRoomZ = 1;
constexpr int kSheetZ = 30;
constexpr int kColumnZ = 40;
// The highest of the four, so that an open card covers the column; closeCard finds the card by
// this number.
constexpr int kCardZ = 50;

}  // namespace

HomeMobStatus::HomeMobStatus() = default;

HomeMobStatus::~HomeMobStatus() = default;

void HomeMobStatus::onEnter() {
    MainLayers::onEnter();
    fairy = QvDGCharMe::create(QvDMob::getData());
    layoutManager = QvLayout::loadManager(kLayoutFile);
}

void HomeMobStatus::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    getMainScene()->getTalkLayer()->endTalk();
    if (fairy) {
        setMobRoom();
        setMobStatus();
        setEquipMenu();
    }
    const auto onTouch = [this](const Touch&) {
        // The position is not tested, so any touch that reaches this listener counts as touching
        // the fairy. There may be no room, and during a wait the touch is swallowed without
        // effect.
        if (roomNode && !getMainSceneWait()) roomNode->touchFairy();
        return true;
    };
    addTouchListener({.swallow = true, .onBegan = onTouch});
    MainLayers::onEnterAnimation(delay);
}

void HomeMobStatus::onExitAnimation(float delay) {
    // Clears the card first, so that it does not linger while the room fades and the sheet slides
    // out.
    closeCard();
    if (roomNode) roomNode->fadeOut();
    if (statusSheet) slideOut(statusSheet);
    MainLayers::onExitAnimation(delay);
}

void HomeMobStatus::setMobRoom() {
    roomNode = Qv::add(this, FairyRoom::create(fairy), At::center(-380, -100, 1), kRoomZ, kRoomZ);
}

void HomeMobStatus::setMobStatus() {
    statusSheet = slideIn(this, kSheetZ);
    QvMenuChild* rename = Qv::addButton(statusSheet, menu, "101.100.20.png", At::top(-30, -65, 1), 100,
                                        unlessWaiting(Sound::Tap, [this] { openRename(); }));
    rename->setAnchorPoint({0, 0.5f});
    layoutManager->build(statusSheet, this);
}

void HomeMobStatus::updateLabel(const QvLayout::Data& data, Label* label) {
    // Only the hit points are written here, as current and maximum, such as 80/120; other
    // elements, and a null label, go on to MobSheet.
    if (label && data.id == Element::HitPoints) {
        label->setText(Qv::format("%s　%d/%d", "體力", fairy->hp, fairy->maxHp));
    } else {
        MobSheet::updateLabel(data, label);
    }
}

void HomeMobStatus::openRename() {
    auto* dialog = make<HomeProfileMobNameEditLayer>();
    dialog->changedCallback = [this] {
        // The character carries a name of its own, so the stored one has to be copied over before
        // the labels are redrawn.
        fairy->name = QvDMob::getData()->name;
        layoutManager->update();
    };
    addModalLayer(dialog);
}

void HomeMobStatus::setEquipMenu() {
    selectedEquip = nullptr;
    QvDEquip::getInstance()->getHavingEquip([this](QvOEquip* piece, int index) {
        QvMenuChild* button = piece->createMenu(QvOEquip::EffectType::WithWear);
        if (!button) return;
        // Rows are 100 apart: index 0 sits at -230 and index 2 at -430. A piece that yields no
        // button leaves its place empty, because the index still counts it.
        menu->addChildMenu(Qv::add(this, button, At::top(-70, -230 - 100.0f * index, 1), kColumnZ, kFadingTag));
        WearButtons::showWhetherWorn(button, *fairy, piece);
        // The closure holds a reference, so the piece stays alive as long as its button can be
        // tapped.
        button->onTap = [this, held = RefPtr(piece)](QvMenu*, QvMenuChild* tapped) { onPieceTap(held, tapped); };
    });
}

void HomeMobStatus::onPieceTap(QvOEquip* piece, Sprite* columnButton) {
    if (getMainSceneWait()) return;
    // Has to be read before closeCard, which sets selectedEquip to null. A second tap on the same
    // piece therefore only closes its card.
    const bool wasOpen = piece == selectedEquip;
    closeCard();
    if (wasOpen) return;

    QvAudio::playSound(Sound::Tap);
    EquipDetailView* card = Qv::add(this, EquipDetailView::create(piece), At::bottom(-160, 5, 1), kCardZ, kCardZ);
    // selectedEquip is still null at this point, so the next tap on the piece tries again and is
    // not taken for a closing one.
    if (!card) return;
    card->setAnchorPoint({1, 0});
    selectedEquip = piece;
    WearButtons::addToCard(card, *fairy, piece,
                           [this, held = RefPtr(piece), columnButton] { toggleWorn(held, columnButton); });
}

void HomeMobStatus::toggleWorn(QvOEquip* piece, Sprite* columnButton) {
    QvAudio::playSound(Sound::Confirm);
    if (fairy->checkEquip(piece)) {
        fairy->erasetEquip(piece, false);
    } else {
        fairy->setEquip(piece, false);
    }
    fairy->saveSetEquip();
    // Redraws only the two groups that a change of equipment affects; the rest of the sheet is
    // left as it is.
    layoutManager->updateWithGroup(Group::Values);
    layoutManager->updateWithGroup(Group::Equipment);
    WearButtons::showWhetherWorn(columnButton, *fairy, piece);
    // Comes last, because removing the card can also release the callback that is running and the
    // reference to the piece it holds.
    closeCard();
}

void HomeMobStatus::closeCard() {
    // Without this reset, the next tap on the same piece would count as closing a card that is no
    // longer there.
    selectedEquip = nullptr;
    removeChildByTag(kCardZ);
}
