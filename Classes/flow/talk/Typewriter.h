#pragma once

#include <cstddef>
#include <string>

namespace Typewriter {

inline constexpr float kStepSeconds = 0.03f;

/// The byte position after the character at `position`, which lies inside the text. It may pass the text's end.
inline std::size_t advance(const std::string& text, std::size_t position) {
    const auto byte = static_cast<unsigned char>(text[position]);
    const bool isWide = (byte >= 0xE0 && byte <= 0xFC) || (byte >= 0x81 && byte <= 0x9F);
    return position + (isWide ? 3 : 1);
}

}  // namespace Typewriter
