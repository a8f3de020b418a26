#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "frame/QvCommon.h"

/// The smith's three blows on the anvil, which enhancing, crafting and mixing all show.
namespace Forging {

/// How long the screen darkens before the first blow.
inline constexpr float kDarkenSeconds = 0.1f;

void loadData();
ColorLayer* darken(Node* parent, int z);
/// Plays the blows, with their sounds, at the middle of the stage.
AnimationPlayer* strike(Node* stage, std::function<void()> onEnd);
/// The whole of it over a screen, which brightens again when `onEnd` has run.
void playOver(Node* screen, std::function<void()> onEnd);

}  // namespace Forging
