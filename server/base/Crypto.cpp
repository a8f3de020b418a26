/*
 * Wraps OpenSSL for digests, password hashes, base64 and AES, with a plain XOR beside them. Texts
 * come in as byte views and go out as new strings, and no state is kept between calls. A failing
 * library call throws through check(), while input that cannot be decoded or decrypted comes back
 * as an empty optional, so callers can tell bad data from a broken library. Password hashing
 * builds on newSecret() for the salt and on sameSecret() for the comparison.
 */
#include "server/base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace server::crypto {
namespace {

constexpr size_t kSecretBytes = 16;
// The count is not stored in the hash, so changing it makes every hash made before fail to match.
constexpr int kPasswordRounds = 100000;

using DigestBuffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

const unsigned char* input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
// The library takes these lengths as int, so a text must stay below 2 GiB.
int length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the cipher library failed");
}

std::string hex(const DigestBuffer& bytes, size_t count) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    for (size_t i = 0; i < count; ++i) {
        // The high half comes first: 0xAF becomes "af".
        digits += kDigits[bytes[i] >> 4];
        digits += kDigits[bytes[i] & 15];
    }
    return digits;
}

std::string digest(const EVP_MD* kind, std::string_view bytes) {
    DigestBuffer buffer{};
    unsigned size = 0;
    check(EVP_Digest(bytes.data(), bytes.size(), buffer.data(), &size, kind, nullptr) == 1);
    return hex(buffer, size);
}

// The salt goes in as its hexadecimal text, not as the bytes behind it, and stands in front of the
// result: 32 digits of salt and 64 of hash make 96 characters.
std::string saltedHash(std::string_view salt, std::string_view password) {
    constexpr int kHashBytes = 32;
    DigestBuffer buffer{};
    check(PKCS5_PBKDF2_HMAC(password.data(), length(password), input(salt), length(salt), kPasswordRounds, EVP_sha256(),
                            kHashBytes, buffer.data()) == 1);
    return std::string(salt) + hex(buffer, kHashBytes);
}

}  // namespace

std::string md5(std::string_view bytes) { return digest(EVP_md5(), bytes); }

std::string sha256(std::string_view bytes) { return digest(EVP_sha256(), bytes); }

std::string hmacSha256(std::string_view key, std::string_view bytes) {
    DigestBuffer buffer{};
    unsigned size = 0;
    check(HMAC(EVP_sha256(), key.data(), length(key), input(bytes), bytes.size(), buffer.data(), &size) != nullptr);
    return hex(buffer, size);
}

bool sameSecret(std::string_view left, std::string_view right) {
    // The sizes must agree first, as the comparison reads left.size() bytes from both sides.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string newSecret() {
    DigestBuffer buffer{};
    check(RAND_bytes(buffer.data(), kSecretBytes) == 1);
    return hex(buffer, kSecretBytes);
}

std::string hashPassword(std::string_view password) { return saltedHash(newSecret(), password); }

bool matchesPassword(std::string_view hash, std::string_view password) {
    // The first 32 characters are the salt to hash with again. A shorter hash is taken whole as
    // the salt and then fails on its size, since the new text is 64 digits longer.
    return sameSecret(hash, saltedHash(hash.substr(0, 2 * kSecretBytes), password));
}

std::string base64Encode(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and the library adds a zero byte at the
    // end. For 4 bytes that is 9 characters of room, cut to 8 by the resize.
    std::string encoded((bytes.size() + 2) / 3 * 4 + 1, '\0');
    encoded.resize(EVP_EncodeBlock(output(encoded), input(bytes), length(bytes)));
    return encoded;
}

std::optional<std::string> base64Decode(std::string_view encoded) {
    std::string bytes(encoded.size(), '\0');
    // The library decodes the padding as zero bytes.
    const int padding = encoded.ends_with("==") ? 2 : encoded.ends_with('=') ? 1 : 0;
    const int size = EVP_DecodeBlock(output(bytes), input(encoded), length(encoded));
    // Malformed text gives -1, which is below any padding. "TQ==" decodes to 3 bytes, of which 2
    // are padding, so 1 stays; empty text gives an empty result.
    if (size < padding) return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    check(context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, input(key), input(vector)) == 1);
    // Padding adds 1 to 16 bytes, even to a text that fills its blocks: 16 bytes become 32. The
    // extra block leaves room for that.
    std::string cipher(plain.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    check(EVP_EncryptUpdate(context.get(), output(cipher), &body, input(plain), length(plain)) == 1 &&
          EVP_EncryptFinal_ex(context.get(), output(cipher) + body, &tail) == 1);
    cipher.resize(body + tail);
    return cipher;
}

std::optional<std::string> aesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    check(context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, input(key), input(vector)) == 1);
    std::string plain(cipher.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The final step checks and removes the padding, and also fails when the input is not a whole
    // number of blocks.
    if (EVP_DecryptUpdate(context.get(), output(plain), &body, input(cipher), length(cipher)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), output(plain) + body, &tail) != 1) {
        return std::nullopt;
    }
    plain.resize(body + tail);
    return plain;
}

std::string xorWith(std::string bytes, std::string_view key) {
    // The key repeats over the bytes, so it must not be empty unless they are. Applying the same
    // key twice restores the input.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

}  // namespace server::crypto
