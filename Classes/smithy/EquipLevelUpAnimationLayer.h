#pragma once

#include "data/owned/QvOEquip.h"
#include "engine/anim/AnimationPlayer.h"

/// Plays the forging over the whole screen and then its good or bad ending, which a tap cuts short. It swallows every
/// touch, and removes itself.
class EquipLevelUpAnimationLayer : public Layer {
public:
    /// Before it enters the scene. `change` is how far the piece's plus value moved.
    void setData(QvOEquip* piece, int change);
    void onEnter() override;
    void onExit() override;

    /// Runs once, before the layer leaves.
    std::function<void()> closeFunction;

private:
    bool succeeded() const { return result > 0; }
    void startAnimation();
    void startAnimation2();
    void close();

    bool closeLocked = true;
    RefPtr<QvOEquip> equip;
    int result = 0;
    AnimationPlayer* player = nullptr;
};
