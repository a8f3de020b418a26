/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and validating all loop over
 * one parser, `take`, which strips a character off the front of the view or fails and leaves the
 * view as it was, so what remains tells whether the text was sound to its end.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <optional>

namespace eng::utf8 {

namespace {

/// The lowest character that takes 1, 2, 3 and 4 bytes.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kReplacement = 0xFFFD;

bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes the first character off the text.
std::optional<char32_t> take(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    const int ones = std::countl_one(lead);
    const std::size_t size = ones == 0 ? 1 : ones;
    // A single leading one bit marks a continuation byte (0x80 to 0xBF), which cannot start a
    // character.
    if (ones == 1 || size > 4 || size > text.size()) return std::nullopt;

    // For C3 A9, `ones` is 2 and the mask 0x1F, so 3 remains; then 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x7F >> ones);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 yields 0, below the 0x80 where two bytes begin.
    if (code < kLowestOfLength[size] || !isCharacter(code)) return std::nullopt;
    text.remove_prefix(size);
    return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (const auto character = take(text)) characters += *character;
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = kReplacement;
        int size = 4;
        while (code < kLowestOfLength[size]) --size;
        // For two bytes 0xFF00 >> 2 is 0x3FC0, and the cast to a byte keeps 0xC0.
        const unsigned leadMark = size == 1 ? 0 : 0xFF00u >> size;
        text += static_cast<char>(leadMark | code >> 6 * (size - 1));
        for (int rest = size - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    while (take(text)) ++count;
    return count;
}

bool isValid(std::string_view text) {
    while (take(text)) {
    }
    return text.empty();
}

}  // namespace eng::utf8
