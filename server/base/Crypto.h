#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests are given as lower-case hexadecimal text.
namespace server::crypto {

std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view bytes);

/// Compares in a time that does not tell where the texts differ.
bool sameSecret(std::string_view left, std::string_view right);

/// 32 unguessable hexadecimal digits; never touched by the seed.
std::string newSecret();

/// A salted, slow hash with its salt.
std::string hashPassword(std::string_view password);
bool matchesPassword(std::string_view hash, std::string_view password);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view encoded);

/// AES-256-CBC with a 32-byte key and a 16-byte vector, padded; nothing when the padding is wrong.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> aesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

std::string xorWith(std::string bytes, std::string_view key);

}  // namespace server::crypto
