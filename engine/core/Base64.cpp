/*
 * Encodes through OpenSSL but decodes with its own loop, which gathers four digits at a time into
 * three bytes. `decodedSize` repeats the rules of `decode` without building the bytes, so the two
 * must change together.
 */
#include "engine/core/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>

namespace eng::base64 {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The value of each byte as a digit; -1 outside the alphabet.
constexpr auto kDigits = [] {
    std::array<std::int8_t, 256> digits{};
    digits.fill(-1);
    for (std::int8_t digit = 0; digit < 64; ++digit) digits[kAlphabet[digit]] = digit;
    return digits;
}();

/// Appends the whole bytes that `digits` six-bit digits hold.
void appendGroup(std::string& bytes, std::uint32_t bits, int digits) {
    // Four digits give shifts 16, 8 and 0; three give 10 and 2, which drops the two spare bits;
    // two give 4; none gives no byte.
    for (int shift = digits * 6 - 8; shift >= 0; shift -= 8) bytes += static_cast<char>(bits >> shift);
}

}  // namespace

std::string encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes make 8 characters. OpenSSL also writes a closing NUL,
    // which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

// OpenSSL's decoder refuses the stray characters that stored files and answers may hold.
std::string decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int digits = 0;
    for (const char character : text) {
        if (character == '=') {
            // One digit holds six bits, too few for a byte.
            if (digits == 1) return {};
            appendGroup(bytes, bits, digits);
            break;
        }
        const int digit = kDigits[static_cast<unsigned char>(character)];
        if (digit < 0) continue;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        if (++digits == 4) {
            appendGroup(bytes, bits, digits);
            bits = 0;
            digits = 0;
        }
    }
    return bytes;
}

std::size_t decodedSize(std::string_view text) {
    std::size_t digits = 0;
    for (const char character : text) {
        if (character == '=') {
            if (digits % 4 == 1) return 0;
            // Six digits before the "=" give 3 bytes for the full group and 2 * 6 / 8 = 1 for the
            // rest.
            return digits / 4 * 3 + digits % 4 * 6 / 8;
        }
        if (kDigits[static_cast<unsigned char>(character)] >= 0) ++digits;
    }
    return digits / 4 * 3;
}

}  // namespace eng::base64
