#pragma once

#include <cstdint>
#include <string>

#include "driver/Words.h"
#include "engine/core/Geometry.h"

namespace driver {

enum class Player { New, Veteran };

/// Takes "new" or "veteran".
Player takePlayer(Words& words);

/// What the command line, or a script's `options` line, decides about a run.
struct Options {
    /// Takes one option; its value is the next of the words.
    void take(const std::string& name, Words& value);

    std::string home;  ///< Empty for a temporary one.
    std::string shots = ".";
    std::uint32_t seed = 1;
    Player player = Player::New;
    eng::Size frameSize{1136, 640};
    bool trace = false;
    bool checkShots = false;  ///< Each screenshot also looks for faults of the layout, as `overlaps` does.
    /// The game's finding content unusable does not end the run: set by a script's `allow-content-faults`.
    bool allowContentFaults = false;
};

}  // namespace driver
