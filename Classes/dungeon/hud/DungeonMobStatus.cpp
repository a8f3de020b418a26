/*
 * Puts the character sheet over the floor: the panel slides in while the HUD's portrait is hidden
 * and the camera moves to a point 50 units left of the character. The layout is loaded in init and
 * built onto that panel in onEnter, with this object supplying the free nodes through MobSheet.
 * Later refreshes touch one layout group, and closing sends the camera back while the panel slides
 * out.
 */
#include "dungeon/hud/DungeonMobStatus.h"

#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonMainUI.h"

bool DungeonMobStatus::init() {
    layout = QvLayout::loadManager(kLayoutFile);
    return FloorDialog::init();
}

void DungeonMobStatus::onEnter() {
    FloorDialog::onEnter();
    back = slideIn(this, 0);
    // Paired with onExit, which shows the portrait again; both cope with a floor that has no HUD.
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) hud->setShown(DungeonMainUI::Covered::Portrait, false);
    openAfter(kSlideSeconds);
    layout->build(back, this);
    DungeonScene::getInstance()->cameraMovePosition(DungeonScene::getMe()->getPosition() - Vec2{50, 0}, 0.15f);
}

void DungeonMobStatus::onExit() {
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) hud->setShown(DungeonMainUI::Covered::Portrait, true);
    layout->setBaseNode(nullptr);
    FloorDialog::onExit();
}

void DungeonMobStatus::refreshMobStatus() { layout->updateWithGroup(Group::Values); }

void DungeonMobStatus::refreshMobEquip() { layout->updateWithGroup(Group::Equipment); }

void DungeonMobStatus::closeMobStatus() {
    // The removal is scheduled for the length of the slide, so the panel has finished moving when
    // the dialog goes.
    returnToCharacter(kSlideSeconds);
    slideOut(back);
}

const QvDGCharMe* DungeonMobStatus::getCharacter() const { return DungeonScene::getMe(); }

Node* DungeonMobStatus::createFreeNode(const QvLayout::Data& data) {
    if (data.id != CloseButton) return MobSheet::createFreeNode(data);
    return closable ? createCloseButton(data.name) : nullptr;
}

Node* DungeonMobStatus::createCloseButton(const std::string& frame) {
    QvMenuChild* button = Qv::makeButton(frame);
    button->onTap = [this](QvMenu*, QvMenuChild* tapped) {
        // Disabled first, so that a second tap can't start the closing again.
        tapped->setEnable(false, true);
        QvAudio::playSound(Sound::Cancel);
        closeMobStatus();
    };
    menu->addChildMenu(button);
    DialogParts::fadeInButton(button, 0.2f);
    return button;
}
