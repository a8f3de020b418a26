/*
 * Names effect numbers of the dungeon sound group, and play hands one of them to QvAudio together
 * with that group.
 */
#pragma once

#include "frame/QvAudio.h"

/// The effects of the dungeon's sound group.
namespace DungeonSound {
// The values pick an effect within the group, so they have gaps, and changing one changes what is
// heard wherever its name is used.
inline constexpr int Coins = 12;
inline constexpr int Stamp = 29;
inline constexpr int PickUp = 32;
inline constexpr int Paradise = 34;
inline constexpr int HauntedHouse = 35;
inline constexpr int Exhausted = 36;
inline constexpr int Stairs = 37;
inline constexpr int Fanfare = 38;
inline constexpr int Escape = 40;
inline constexpr int Wear = 41;
inline constexpr int TakeOff = 42;
inline constexpr int Bag = 43;
inline constexpr int Hit = 44;
inline constexpr int BossBurst = 46;
inline constexpr int Swing = 47;
inline constexpr int Miss = 48;
inline constexpr int BossRumble = 50;
inline constexpr int Death = 51;
inline constexpr int LevelUp = 52;
inline constexpr int SpiritFull = 53;
inline constexpr int Evolution = 54;
inline constexpr int UseTool = 55;
inline constexpr int TrapSprung = 56;
inline constexpr int TrapDud = 57;
// From here to Poisoned, all but Rusted are played by the announcement table in QvDGChar.cpp when
// a state takes hold.
inline constexpr int Paralysed = 58;
inline constexpr int Pinned = 59;
inline constexpr int Bound = 60;
inline constexpr int Confused = 61;
inline constexpr int Weakened = 62;
inline constexpr int Waning = 63;  ///< Lowered defence, and the return to an earlier form.
inline constexpr int Rusted = 64;
inline constexpr int Sealed = 65;
inline constexpr int Starving = 66;
inline constexpr int Poisoned = 67;
inline constexpr int Hungry = 68;
inline constexpr int Heal = 69;
inline constexpr int Eat = 70;
inline constexpr int Mix = 71;
inline constexpr int ThrowAway = 72;
inline constexpr int SummonCast = 73;
inline constexpr int Critical = 114;

// The constants are plain ints, so the compiler also accepts a number meant for another group,
// which would then be looked up in this one.
inline void play(int number) { QvAudio::playSound(SoundGroup::Dungeon, number); }
}  // namespace DungeonSound
