/*
 * Reaches the hub's wait flag through `getMainScene` and wraps tap actions so that the flag can
 * block them.
 */
#include "flow/hub/HubLayer.h"

bool HubLayer::getMainSceneWait() const {
    const MainScene* hub = getMainScene();
    return !hub || hub->waiting;
}

void HubLayer::setMainSceneWait(bool wait) {
    if (MainScene* hub = getMainScene()) hub->waiting = wait;
}

void HubLayer::autoFadeout() {
    for (Node* child : getChildrenByTag(kFadingTag)) child->runAction(act::fadeOut(0.1f));
}

std::function<void()> HubLayer::unlessWaiting(int sound, std::function<void()> action) {
    // The flag is read at each tap, not here. `this` is captured plainly, so the function must not
    // outlive the layer.
    return [this, sound, action = std::move(action)] {
        if (getMainSceneWait()) return;
        QvAudio::playSound(sound);
        action();
    };
}
