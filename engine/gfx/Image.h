/*
 * Holds a picture's size and pixels in memory and converts them from and to file bytes; the pixel
 * list may be empty while both sides are set, as in a measured picture.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

using TextureKey = std::array<std::uint32_t, 4>;

/// RGBA pixels, not premultiplied, top row first.
struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    static Image filled(int width, int height, Color4 color);
    /// Nothing when the bytes are damaged.
    static std::optional<Image> decodePng(std::string_view bytes);
    static std::optional<Image> decodePacked(std::string_view bytes, const TextureKey& key);
    std::string encodePng() const;

    // Rows lie one after another, so in a picture 10 wide, (3, 2) is element 23. Nothing is
    // checked: the point must lie inside and the pixels must be there.
    Color4& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color4 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace eng
