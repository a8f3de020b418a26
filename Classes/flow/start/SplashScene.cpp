/*
 * Drops the stores and sounds held in memory, plays the logo and moves on to the title. The
 * clearing is done in init, before anything is drawn; onEnter then loads the logo's sheet, starts
 * the pieces and sets a timer that replaces the scene. The animations do not drive that timer, so
 * a change to their lengths has to be checked against it.
 */
#include "flow/start/SplashScene.h"

#include "data/store/QvDEquip.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDFriend.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDPresent.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDTrade.h"
#include "data/store/QvDUser.h"
#include "dungeon/floor/WqDungeonManager.h"
#include "engine/anim/AnimationPlayer.h"
#include "flow/start/TitleScene.h"
#include "frame/PlatformConfigsManager.h"
#include "frame/QvKit.h"

namespace {

constexpr int kEffectBufferSize = 1024;
constexpr int kTitleTimer = 0;

// The fold over the comma operator releases the stores from left to right, in the order the caller
// lists them.
template <class... Stores>
void release() {
    (Stores::releaseInstance(), ...);
}

Sprite* addUnseen(Node* parent, const std::string& frameName, float y, int z) {
    Sprite* sprite = Qv::addSprite(parent, frameName, At::center(0, y), z);
    sprite->setOpacity(0);
    return sprite;
}

Action* shrinkAway() { return act::spawn({act::easeBackIn(act::scaleTo(0.45f, 0.5f)), act::fadeOut(0.45f)}); }

}  // namespace

Scene* SplashScene::createScene() { return Scene::createWith(make<SplashScene>()); }

bool SplashScene::init() {
    release<QvDMaster, QvDEvent, QvDParam, QvDUser, QvDMob, QvDItem, QvDEquip, QvDHelper, QvDQuest, QvDFriend, QvDTrade,
            QvDPresent>();
    WqDungeonManager::getInstance()->reset();
    QvAudio::getInstance()->unloadAll();
    animations::reserveEffectBuffer(kEffectBufferSize);
    PlatformConfigsManager::getInstance()->refreshWithHttp();
    return Layer::init();
}

void SplashScene::onEnter() {
    Layer::onEnter();
    frames::addSheet("900/100.plist");
    QvAudio::stopAllMusic();
    addChild(ColorLayer::create(kWhite));
    addLogo();
    const auto showTitle = [] { Director::getInstance()->replaceScene(TitleScene::createScene(), 0.55f); };
    // The last three pieces all end at 3.15 s; for the emblem that is 1.4 + 0.6 + 0.7 + 0.45. The
    // rest is a short stretch of plain white.
    Qv::addSchedule(this, 3.4f, showTitle, kTitleTimer);
}

void SplashScene::addLogo() {
    using namespace act;
    // Gone at 1.5 s, so it overlaps by 0.1 s with the pieces that start at 1.4 s.
    Qv::addSprite(this, "900.100.1.png", At::center(), 1)
        ->runAction(sequence({delay(0.9f), easeBackIn(scaleTo(0.6f, 0))}));

    Sprite* emblem = addUnseen(this, "900.100.4.png", 15, 2);
    emblem->setRotation(45);
    Action* turnUp = spawn({sequence({delay(0.15f), fadeIn(0.45f)}), easeBackIn(rotateTo(0.5f, 0))});
    emblem->runAction(sequence({delay(1.4f), turnUp, delay(0.7f), shrinkAway()}));

    // Ends at 35 - 20 = 15, the height of the emblem, and both start shrinking at 2.7 s.
    Action* drop = jumpBy(0.35f, {0, -20}, -25, 1);
    addUnseen(this, "900.100.5.png", 35, 2)
        ->runAction(sequence({delay(1.4f), fadeIn(0.2f), delay(0.3f), drop, delay(0.45f), shrinkAway()}));

    addUnseen(this, "900.100.6.png", -100, 3)
        ->runAction(sequence({delay(2.1f), fadeIn(0.3f), delay(0.3f), fadeOut(0.45f)}));
}
