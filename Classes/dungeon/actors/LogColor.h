/*
 * Holds the text colours for lines in the floor log, named by the kind of event, so that lines of
 * one kind look alike.
 */
#pragma once

#include "frame/QvCommon.h"

/// The colours of the lines that actors write into the floor log.
namespace LogColor {
inline constexpr Color3 Benefit{80, 230, 200};
inline constexpr Color3 PickUp{250, 230, 200};
inline constexpr Color3 LevelUp{245, 195, 195};
inline constexpr Color3 Luck{230, 180, 80};
inline constexpr Color3 Wear{80, 200, 230};
inline constexpr Color3 TakeOff{230, 80, 80};
inline constexpr Color3 Rust{35, 180, 220};
// For a state that takes hold, while Hindrance marks a state that then interferes with a move.
inline constexpr Color3 Mishap{250, 240, 165};
inline constexpr Color3 Hindrance{220, 210, 80};
inline constexpr Color3 Degeneration{245, 215, 130};
inline constexpr Color3 Story{240, 180, 90};
inline constexpr Color3 Warning{245, 100, 90};
inline constexpr Color3 Trap{255, 120, 100};
inline constexpr Color3 Alarm{255, 70, 60};
inline constexpr Color3 Defeat{255, 0, 0};
// Purchase colours the shop's parting words after a sale, Keeper those after a refusal.
inline constexpr Color3 Purchase{110, 240, 210};
inline constexpr Color3 Keeper{110, 210, 240};
}  // namespace LogColor
