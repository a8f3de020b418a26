#pragma once

#include "engine/gfx/Image.h"

namespace eng {

/// The size of a packed texture, as an image without pixels. Nothing when its header is damaged.
std::optional<Image> measurePacked(std::string_view bytes);
/// The size of a PNG picture from its header, as an image without pixels: nothing when the header is damaged or names
/// a picture that would not decode for its size. The rest of the file is not read.
std::optional<Image> measurePng(std::string_view bytes);

namespace textures {

/// For tools that hardly ever draw: from now on a packed texture is only measured when it is loaded, and read again
/// for its pixels when it is first drawn.
void decodeLate();

}  // namespace textures
}  // namespace eng
