#pragma once

/// The kinds of option that the rules know.
namespace OptionKey {

/// Option table 1: the charms of equipment, helpers, mobs, enemies and summon attacks.
enum class ATK {
    Attack = 111,
    AttackPercent = 112,
    Defence = 121,
    DefencePercent = 122,
    MaxHp = 131,
    MaxHpPercent = 132,
    MaxHunger = 141,
    MaxHungerPercent = 142,
    Accuracy = 151,
    Evasion = 152,
    Critical = 153,

    Pierce = 210,  ///< Lowers the target's `DamageCut`.
    Fire = 211,    ///< Each element beats the one before it, and the first beats the last.
    Water = 212,
    Thunder = 213,
    Earth = 214,
    Wood = 215,
    DamageCut = 220,

    ResistParalysis = 311,
    ResistPinning = 312,
    ResistBinding = 313,
    ResistConfusion = 314,
    ResistSpare = 315,
    ResistWeakening = 321,
    ResistRust = 323,
    ResistSeal = 331,
    ResistStarving = 341,
    ResistPoison = 342,
    ResistCritical = 353,

    Regeneration = 421,
    SlowHunger = 422,
    SpiritFlow = 423,
    SpiritBonus = 431,
    HealingBonus = 441,
    FoodBonus = 442,
    SummonBonus = 443,
    DropBonus = 451,
    MoneyBonus = 452,
    ExperienceBonus = 453,
    WardKey = 461,  ///< Opens the `Ward` of the same value, so these are never added up.
    Ward = 462,

    Paralyse = 511,
    Pin = 512,
    Bind = 513,
    Confuse = 514,
    InflictSpare = 515,  ///< Can be resisted, but inflicts nothing.
    LowerAttack = 521,
    LowerDefence = 522,
    Rust = 523,
    Seal = 531,
    Starve = 541,
    Poison = 542,

    LongReach = 601,
    WideFront = 602,
    FanReach = 603,
    HalfCircle = 604,
};

/// Option table 2: what an item, or a summon, does to its user.
enum class ITEM {
    Heal = 111,
    Feed = 112,
    Spirit = 113,
    CureAll = 120,
    CureParalysis = 121,
    CureBinding = 122,
    CureConfusion = 123,
    CureSeal = 124,
    CurePoison = 125,
    AttackUp = 211,
    DefenceUp = 212,
    AttackDown = 221,
    DefenceDown = 222,
    Repair = 311,
    RevealTraps = 411,
};

}  // namespace OptionKey
