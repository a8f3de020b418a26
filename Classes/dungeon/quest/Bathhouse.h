#pragma once

// What the screens of the bathhouse have in common.

#include "flow/hub/Keeper.h"

class MainLayers;

namespace Bathhouse {

inline constexpr Keeper kMistress{"zov", 5};
/// Holds the quest rows, the quest card and the start button.
inline constexpr char kSheet[] = "103/100.plist";
/// Of the bathhouse's sound group.
inline constexpr int kSplashSound = 105;

/// Whether the story has come far enough for the player to rescue others.
bool isRescueOpen();
/// The bathhouse itself, or the code search when a code from a link waits.
MainLayers* createEntryScreen();

}  // namespace Bathhouse
