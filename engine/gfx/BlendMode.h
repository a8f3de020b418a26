#pragma once

namespace eng {

enum class BlendMode : unsigned char {
    Normal,
    Additive,  ///< Source times its alpha, plus the destination: for glows.
};

}  // namespace eng
