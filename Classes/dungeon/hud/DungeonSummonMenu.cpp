/*
 * Asks whether to use a summon item, while the cells it would hit are marked on the map. Both
 * answers take the same way out through closeMenu: the camera returns, the marks go and the dialog
 * fades. Only the confirming answer passes a function on, so the item is used after the camera has
 * arrived.
 */
#include "dungeon/hud/DungeonSummonMenu.h"

#include "data/master/QvMItem.h"
#include "data/master/QvMSummon.h"
#include "data/store/QvDMaster.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"

void DungeonSummonMenu::onEnter() {
    FloorDialog::onEnter();
    ColorLayer* strip = ColorLayer::create({kBlack, 0}, {getContentSize().width, 210});
    Qv::add(this, strip, At::bottom(0, 80, 0), 10)->runAction(act::fadeTo(0.15f, 100));

    addAnswer("100.010.2.png", "招魂", {140, 95, 85}, 140, Sound::Confirm,
              [held = item] { DungeonScene::getMe()->actionUseItem(held); });
    addAnswer("100.010.3.png", "放棄", {45, 60, 110}, -140, Sound::Cancel, {});
    // The buttons react at once; unlike the dialogs that use openAfter, this one has no opening
    // delay.
    menu->setEnable(true);
    DungeonScene::getInstance()->cameraMovePosition(DungeonScene::getMe()->getPosition() - Vec2{0, 50}, 0.15f);

    // Without an item, its master data or a matching summon, the two buttons stand without
    // question, rate or marks.
    if (const QvMSummon* summon = item && item->master ? QvDMaster::findSummon(item->master->value) : nullptr) {
        describe(*summon);
    }
}

void DungeonSummonMenu::addAnswer(const std::string& frame, const std::string& caption, Color4 outline, float x,
                                  int sound, std::function<void()> afterwards) {
    QvMenuChild* button = Qv::addButton(this, menu, frame, At::bottom(x, 100), 20, {});
    button->onTap = [this, sound, afterwards = std::move(afterwards)](QvMenu*, QvMenuChild* tapped) {
        tapped->setEnable(false, true);
        QvAudio::playSound(sound);
        closeMenu(afterwards);
    };
    Qv::addCaption(button, caption, 32, outline, 4, 5);
    DialogParts::fadeInButton(button, 0.2f);
}

void DungeonSummonMenu::describe(const QvMSummon& summon) {
    QvDGCharMe* me = DungeonScene::getMe();
    const std::string question = Qv::format("要招來「%s」嗎？", summon.name);
    const std::string rate = Qv::format("(發動率 %d%%)", me->getSummonRate(&summon));
    Qv::fadeIn(Qv::addLabel(this, question, 28, {}, At::bottom(0, 245), 15), 0.2f);
    Qv::fadeIn(Qv::addLabel(this, rate, 26, {.color = {250, 210, 155}}, At::bottom(0, 200), 15), 0.2f);
    DungeonScene::getMapManager()->showAttackHit(summon.getHitPos(me));
}

void DungeonSummonMenu::closeMenu(std::function<void()> done) {
    // With a function the dialog lasts until the camera arrives; without one it is removed after
    // 0.12 s, just past the 0.1 s fade.
    returnToCharacter(0.12f, std::move(done));
    DungeonScene::getMapManager()->hideAttackHit();
    fadeOut();
}
