/*
 * A sprite that serves as a button: it remembers a normal look and an optional pushed one, and
 * swaps between them. The menu that registers it finds it through checkOnTap and drives its look
 * through changeTexture; on leaving the scene the button removes itself from that menu.
 */
#include "frame/QvMenuChild.h"

#include "frame/QvMenu.h"

namespace {

constexpr Color3 kPushedColor{160, 160, 160};

}  // namespace

QvMenuChild* QvMenuChild::create(const std::string& imageName) { return createWithTexture(textures::load(imageName)); }

QvMenuChild* QvMenuChild::createWithTexture(Texture* texture) {
    QvMenuChild* button = pooled<QvMenuChild>();
    // The picture must be shown before init runs, because init takes the normal texture and the
    // touch size from it.
    return button && button->showTexture(texture) && button->init() ? button : nullptr;
}

QvMenuChild* QvMenuChild::createWithFrameName(const std::string& frameName) {
    QvMenuChild* button = pooled<QvMenuChild>();
    return button && button->showFrameName(frameName) && button->init() ? button : nullptr;
}

bool QvMenuChild::init() {
    normalTexture = getTexture();
    touchSize = getContentSize();
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void QvMenuChild::onExit() {
    stopAllActions();
    if (owner) owner->removeChildMenu(this);
    Sprite::onExit();
}

QvMenuChild* QvMenuChild::setTouchSize(Size size) {
    touchSize = size;
    return this;
}

void QvMenuChild::setColor(Color3 value) {
    normalColor = value;
    Sprite::setColor(value);
}

QvMenuChild* QvMenuChild::pushImage(const std::string& imageName) {
    return pushImageWithTexture(textures::load(imageName));
}

QvMenuChild* QvMenuChild::pushImageWithTexture(Texture* texture) {
    if (texture) pushedTexture = texture;
    return this;
}

QvMenuChild* QvMenuChild::pushImageWithFrameName(const std::string& frameName) {
    const SpriteFrame* frame = frames::get(frameName);
    return pushImageWithTexture(frame ? frame->texture.get() : nullptr);
}

void QvMenuChild::setEnable(bool enable, bool changeLook) {
    if (enabled == enable) return;
    enabled = enable;
    if (changeLook) changeTexture(!enable);
}

void QvMenuChild::changeTexture(bool showPushed) {
    pushed = showPushed;
    if (pushedTexture) {
        setTexture(pushed ? pushedTexture : normalTexture);
    } else {
        // Goes past the class's own setColor, which would store the grey as the normal colour.
        Sprite::setColor(pushed ? kPushedColor : normalColor);
    }
}

Action* QvMenuChild::runActionSafe(Action* action) {
    // Set directly, so the look stays as it is while the action runs; setEnable at the end then
    // sees a change and restores the normal look.
    enabled = false;
    return runAction(act::sequence({action, act::call([this] { setEnable(true, true); })}));
}

bool QvMenuChild::checkOnTap(Vec2 scenePoint) const { return Rect({}, touchSize).contains(toNode(scenePoint)); }
