#pragma once

#include <string>
#include <string_view>

namespace eng::base64 {

/// Standard alphabet, padded, without line breaks.
std::string encode(std::string_view bytes);
/// Skips characters outside the alphabet, stops at the first "=" and drops an unpadded last group. A "=" after a
/// single leftover character makes the result empty.
std::string decode(std::string_view text);
/// The length of what `decode` gives, counted without decoding.
std::size_t decodedSize(std::string_view text);

}  // namespace eng::base64
