/*
 * Works out hit chance, stat changes and elemental damage from plain numbers and option lists,
 * without any state of its own. `elementalPower` scales the power by a percentage that
 * `powerPercent` builds up: a ward decides it alone, otherwise each pairing of attack and target
 * options adds its share and a damage cut is taken off last.
 */
#include "dungeon/actors/CombatRules.h"

#include <algorithm>

#include "data/owned/QvOOption.h"

namespace CombatRules {
namespace {

using OptionKey::ATK;

constexpr int kLeastHitChance = 25;
/// For one to four cells.
constexpr float kCoverFactors[] = {0.5f, 1.0f, 1.1f, 1.25f};

constexpr float kAdvantage = 0.5f;
constexpr float kDisadvantage = -0.3f;
constexpr float kWardedPercent = 15;

struct Matchup {
    ATK winner;
    ATK loser;
};

constexpr Matchup kMatchups[] = {{ATK::Fire, ATK::Wood},
                                 {ATK::Water, ATK::Fire},
                                 {ATK::Thunder, ATK::Water},
                                 {ATK::Earth, ATK::Thunder},
                                 {ATK::Wood, ATK::Earth}};

// Each table row serves both directions. Pairs that are in no row, such as an element against
// itself, have no effect.
float elementFactor(ATK attacking, ATK defending) {
    for (const Matchup& matchup : kMatchups) {
        if (attacking == matchup.winner && defending == matchup.loser) return kAdvantage;
        if (attacking == matchup.loser && defending == matchup.winner) return kDisadvantage;
    }
    return 0;
}

bool isWarded(const std::vector<QvOOption>& attack, const std::vector<QvOOption>& target) {
    const int ward = QvOOption::getValue(target, ATK::Ward);
    // The ward is passed only by a key of the same value: ward 3 needs a `WardKey` of 3, and any
    // other value leaves it standing.
    return ward > 0 && std::ranges::count(attack, QvOOption(ATK::WardKey, ward)) == 0;
}

float powerPercent(const std::vector<QvOOption>& attack, const std::vector<QvOOption>& target) {
    // A ward fixes the result, so elements, damage cut and pierce no longer count.
    if (isWarded(attack, target)) return kWardedPercent;

    float percent = 100;
    for (const QvOOption& attacking : attack) {
        for (const QvOOption& defending : target) {
            // The values of both sides add up before the factor applies. Fire 20 against Wood 10
            // gives 30 * 0.5, so 115 percent; the same Fire against Water 10 gives 30 * -0.3, so
            // 91 percent.
            const auto strength = static_cast<float>(attacking.value + defending.value);
            percent += strength * elementFactor(attacking.attackKey(), defending.attackKey());
        }
    }
    // Pierce works only against a cut: a cut of 30 with a pierce of 10 takes off 20 points, and
    // without a cut pierce does nothing.
    if (const int cut = QvOOption::getValue(target, ATK::DamageCut); cut > 0) {
        percent -= static_cast<float>(cut - QvOOption::getValue(attack, ATK::Pierce));
    }
    // Large disadvantages can add up to more than 100, and the power must not turn negative.
    return std::max(percent, 0.0f);
}

}  // namespace

int withBonus(int amount, int percent) {
    // 50 raised by 25 percent is 62.5, which gives 62.
    return static_cast<int>((static_cast<float>(percent) / 100 + 1) * static_cast<float>(amount));
}

int withStep(int parameter, int step) {
    const int tenthsPerStep = step > 0 ? 5 : 3;
    // Multiplies before dividing, so the fraction is lost only once. A parameter of 15 gives 30 at
    // step 2 and 11 at step -1, where -45 / 10 is cut to -4. Step 0 changes nothing, whichever
    // rate is chosen.
    return parameter + step * tenthsPerStep * parameter / 10;
}

int hitChance(int margin, int coveredCells) {
    if (margin <= kLeastHitChance) return kLeastHitChance;
    // The clamp keeps the index inside the table: 0 cells count as one, and more than four as
    // four.
    const float factor = kCoverFactors[std::clamp<int>(coveredCells, 1, std::size(kCoverFactors)) - 1];
    // Only the part above the least chance is scaled. A margin of 65 gives 45 with one cell
    // covered, 65 with two and 75 with four.
    return static_cast<int>(factor * static_cast<float>(margin - kLeastHitChance) + kLeastHitChance);
}

int elementalPower(int power, const std::vector<QvOOption>& attack, const std::vector<QvOOption>& target) {
    return static_cast<int>(powerPercent(attack, target) / 100 * static_cast<float>(power));
}

}  // namespace CombatRules
