#pragma once

#include "flow/hub/Keeper.h"

/// Keeps the exchange shop and the market.
inline constexpr Keeper kPedlar{"采", 3};

/// The effects of `SoundGroup::Market`.
namespace MarketSound {
inline constexpr int Listed = 21;
inline constexpr int Paid = 22;
inline constexpr int Open = 103;
}  // namespace MarketSound
