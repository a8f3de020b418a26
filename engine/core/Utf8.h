#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

/// The characters up to the first sequence that is cut or invalid.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The number of characters that `decode` gives.
std::size_t length(std::string_view text);
/// Whether the whole text is UTF-8 in its shortest forms, of characters only: no surrogates, nothing above U+10FFFF.
bool isValid(std::string_view text);

}  // namespace eng::utf8
