#pragma once

// The arithmetic of a fight. Fractions are worked in single precision and cut towards zero.

#include <vector>

class QvOOption;

namespace CombatRules {

/// The amount, raised by so many percent.
int withBonus(int amount, int percent);
/// Attack or defence after its step: half as much again for each step up, three tenths less for each step down.
int withStep(int parameter, int step);
/// In percent, from the attacker's hit less the target's evasion, and the number of the target's cells covered.
int hitChance(int margin, int coveredCells);
/// What is left of the power after elements, damage cut and ward.
int elementalPower(int power, const std::vector<QvOOption>& attack, const std::vector<QvOOption>& target);

}  // namespace CombatRules
