#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Signed 16-bit stereo samples in the machine's byte order.
using Samples = std::vector<std::uint8_t>;

/// The whole of an Ogg Vorbis file at the given rate; empty when it is damaged, when the mixer cannot play its rate or
/// its channels, or when it lasts longer than `longest`. Safe on any thread.
///
/// The mixer's own loader is not used because it holds the audio lock while it decodes, which would stall both what is
/// playing and the frame thread.
Samples decodeOgg(const std::string& path, int rate, std::chrono::seconds longest);

}  // namespace eng
