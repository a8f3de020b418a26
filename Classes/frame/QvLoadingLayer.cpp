/*
 * Shows an animated figure above a blinking caption at the bottom of the screen; both are added
 * when the layer enters the scene, after the base class has entered.
 */
#include "frame/QvLoadingLayer.h"

#include "frame/QvBuilders.h"
#include "frame/QvSprite.h"

bool QvLoadingLayer::init() {
    setCascadeOpacity(true);
    return Layer::init();
}

void QvLoadingLayer::onEnter() {
    Layer::onEnter();
    QvSprite* figure = Qv::add(this, QvSprite::createOrBlank("100/900"), At::bottom(-130, 150, 1));
    figure->setScale(2);
    figure->runAnimation("idle_1", QvSprite::kEndless);

    Label* label = Qv::addLabel(this, "正在讀取中……", 28, Qv::outlined({60, 45, 35}, 3), At::bottom(-130, 40, 1));
    Qv::blink(label, 150, 1, 255, 0.8f);
    swallowTouches();
}
