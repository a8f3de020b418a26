/*
 * Plays a short sparkle where a touch begins. Entering the scene loads the sprite sheet and
 * installs the listener; each touch that passes the hub check gets a sprite of its own, which runs
 * through its frames once and removes itself. Leaving the scene drops the sheet again.
 */
#include "frame/QvTouchEffectLayer.h"

#include "frame/QvBuilders.h"
#include "frame/QvSystem.h"
#include "frame/Upward.h"

namespace {

constexpr char kSheet[] = "100/016.plist";
constexpr int kSparkleFrames = 6;

}  // namespace

void QvTouchEffectLayer::onEnter() {
    Layer::onEnter();
    frames::addSheet(kSheet);
    const auto began = [this](const Touch& touch) {
        MainScene* hub = QvSystem::getInstance()->mainScene;
        if (hub && !upward::isWaiting(hub)) _sparkle(touch.location);
        // Declining the touch keeps `swallow` from taking it away from the layers below.
        return false;
    };
    addTouchListener({.swallow = true, .onBegan = began});
}

void QvTouchEffectLayer::onExit() {
    frames::removeSheet(kSheet);
    Layer::onExit();
}

void QvTouchEffectLayer::_sparkle(Vec2 location) {
    // In a cross-fade, the layer of the old scene leaves, and unloads the sheet, after this one has entered.
    frames::addSheet(kSheet);
    Sprite* sparkle = Qv::addSprite(this, "100.016.0.png", At::point(location));
    sparkle->setBlendMode(Qv::makeBlendFunc());
    sparkle->setOpacity(51);
    sparkle->setScale(1.5f);

    std::vector<SpriteFrame*> shown;
    for (int index = 0; index < kSparkleFrames; ++index) {
        // A frame that cannot be found is skipped and shortens the animation. With all six at 0.05
        // s each it lasts 0.3 s.
        if (SpriteFrame* frame = frames::get(Qv::format("100.016.%d.png", index))) shown.push_back(frame);
    }
    sparkle->runAction(act::sequence({act::animate(shown, 0.05f), act::removeSelf()}));
}
