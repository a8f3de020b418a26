#pragma once

/// The values of `QvSystem::getTutorialStep`, in the order the player passes them.
namespace TutorialStep {
inline constexpr int None = 0;  ///< Before registration, and after the tutorial.
inline constexpr int Registered = 1;
inline constexpr int Departed = 2;
inline constexpr int QuestCleared = 3;
inline constexpr int GachaDrawn = 4;
}  // namespace TutorialStep

/// The talks of the tutorial, by where they play.
enum class TutorialTalk { Prologue = 1, Home, Map, QuestList, Shrine, Closing };
