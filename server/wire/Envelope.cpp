/*
 * Decrypts and verifies requests, and seals the answers to them. The key comes from the nonce in
 * the header and the settings, the signature covers nonce, path and plain text, and the nonce is
 * repeated inside the parameters; a failure at any of these steps gives the same null Json. An
 * answer carries a digest of the request's signature, which ties it to that request.
 */
#include "server/wire/Envelope.h"

#include <algorithm>
#include <cstdlib>

#include "server/base/Crypto.h"

namespace server::envelope {
namespace {

// Takes "-12" and "007", but not "", "-" or "+5".
bool isInteger(std::string_view digits) {
    if (digits.starts_with('-')) digits.remove_prefix(1);
    return !digits.empty() && std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// Whether the parameters' "nonce" is the number of the header. One too large for 64 bits is read as a double.
bool agrees(const Json& nonce, const std::string& header) {
    if (!isInteger(header)) return false;
    // Compared as text, so the header must be written as Json would write it: 7 agrees with "7"
    // but not with "07".
    if (nonce.is_number_integer()) return nonce.dump() == header;
    return nonce.is_number_float() && std::strtod(header.c_str(), nullptr) == nonce.get<double>();
}

}  // namespace

Json open(const Settings& settings, const HttpRequest& request) {
    const std::string prefix = request.nonce + settings.nonceSeparator;
    const std::string key =
        crypto::md5(prefix + settings.keyFirstPart + settings.keySeparator + settings.keySecondPart);
    const auto cipher = crypto::base64Decode(request.body);
    const auto plain = cipher ? crypto::aesDecrypt(*cipher, key, settings.vector) : std::nullopt;
    // Has to come before the signature, which is computed over the plain text.
    if (!plain || request.protocol != "1") return {};

    const std::string signature = crypto::md5(prefix + request.path + settings.pathSeparator + settings.signatureSalt +
                                              settings.saltSeparator + *plain);
    if (!crypto::sameSecret(signature, request.signature)) return {};

    Json params = parseObject(*plain);
    return agrees(member(params, "nonce"), request.nonce) ? params : Json();
}

// Keeps the low 32 bits, in unsigned arithmetic where overflow wraps: "4294967298" gives 2 and
// "-1" gives 4294967295. The nonce must have passed open, as other characters would be counted in
// like digits.
std::uint32_t nonceBits(const HttpRequest& request) {
    std::string_view digits = request.nonce;
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    std::uint32_t bits = 0;
    for (const char digit : digits) bits = bits * 10 + static_cast<std::uint32_t>(digit - '0');
    return negative ? 0 - bits : bits;
}

// The answer is taken by value, so "xa" is added to this copy. It must be an object or null, since
// indexing any other Json by a name throws.
std::string seal(const Settings& settings, const std::string& requestSignature, Json answer) {
    answer["xa"] = crypto::md5(requestSignature + "||" + settings.responseSalt);
    return crypto::xorWith(answer.dump(), settings.responseKey);
}

}  // namespace server::envelope
