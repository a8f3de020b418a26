#pragma once

#include "flow/hub/MainScene.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

/// What the hub's screens and dialogs have in common: a menu, the hub's wait flag, and the way they ask the server.
class HubLayer : public Layer {
public:
    /// Children with this tag fade out when the screen or dialog leaves.
    static constexpr int kFadingTag = 90;
    static constexpr int kMenuZ = 20;

    /// Null before the layer was handed to the hub or its screen, and once the hub is gone.
    virtual MainScene* getMainScene() const = 0;
    /// Without a hub this is true, so that handlers do nothing.
    bool getMainSceneWait() const;
    void setMainSceneWait(bool wait);
    virtual void autoFadeout();

    /// A tap function that does nothing while the hub waits, and otherwise plays the sound and acts.
    std::function<void()> unlessWaiting(int sound, std::function<void()> action);

    /// Begins a request: sets the wait flag and covers this layer, or the given node, with the loading overlay. Hand
    /// the result to the server call as its callback. On the answer it clears both and then runs `onAnswer` with the
    /// call's results, unless this layer has left the stage; so `onAnswer` may capture `this`, and may begin another
    /// request or transition.
    template <class Handler>
    auto request(Handler onAnswer, Node* covered = nullptr) {
        const RefPtr<Node> overlayParent = covered ? covered : this;
        setMainSceneWait(true);
        Qv::startLoading(overlayParent);
        return [self = RefPtr(this), overlayParent, onAnswer = std::move(onAnswer)](auto&&... results) {
            Qv::finishLoading(overlayParent);
            if (!self->isRunning()) return;
            self->setMainSceneWait(false);
            onAnswer(std::forward<decltype(results)>(results)...);
        };
    }

protected:
    QvMenu* menu = nullptr;
};
