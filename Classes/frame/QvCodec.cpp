/*
 * Turns bytes into digests, Base64, XOR-masked and AES-encrypted text, writes JSON, and keeps
 * encrypted local files. Saving builds a passphrase from the settings and the file name, derives a
 * key from it, encrypts, and stores the Base64 beside the plain length; loading goes the same way
 * back and restores that length. Key infix, passphrase parts and default vector come from
 * `QvSettings`, so a file can be read only under the settings it was saved with. A failed cipher
 * is reported as an empty string.
 */
#include "frame/QvCodec.h"

#include <openssl/evp.h>

#include <cmath>
#include <memory>

#include "engine/core/Base64.h"
#include "engine/platform/Files.h"
#include "frame/QvFormat.h"
#include "frame/QvSettings.h"

using namespace eng;

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kVectorBytes = 16;
constexpr int kKeySteps = 3;
// Saving, loading and removal share this name; changing it would leave existing files unfound.
constexpr char kUserFolder[] = "__1";
/// How far a file's stated length may lie beyond its content before it counts as damaged.
constexpr std::size_t kMaxPadding = 1 << 20;

// The values are those that `EVP_CipherInit_ex` expects for its direction argument.
enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Each round hashes the previous result, the infix and the step written as "00_", "01_" and "02_".
// The last digest's 32 hexadecimal characters, not the 16 bytes they spell, are the key, which is
// why it fits `kKeyBytes`. Changing the steps or their format makes existing files unreadable.
std::string _AES_make_key(std::string_view passphrase) {
    std::string key(passphrase);
    for (int step = 0; step < kKeySteps; ++step) {
        key = Qv::MD5(key + QvSettings::get().localFile.keyInfix + Qv::format("%02d_", step));
    }
    return key;
}

std::string runCipher(CipherDirection direction, std::string_view input, std::string_view keyText, std::string_view iv,
                      bool derive) {
    const std::string key = derive ? _AES_make_key(keyText) : std::string(keyText);
    // OpenSSL reads a fixed number of bytes through these pointers, so a shorter key or vector
    // would be read past its end. A derived key always has the right length.
    if (key.size() != kKeyBytes || iv.size() != kVectorBytes) return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding makes the encrypted text longer than its input: 20 bytes become 32, and 32 become
    // 48. The spare blocks leave room for that.
    std::string output(input.size() + 2 * kVectorBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size()))) {
        return {};
    }
    // A last block with bad padding is dropped; what came before it is the result.
    if (!EVP_CipherFinal_ex(context.get(), out + body, &tail)) tail = 0;
    output.resize(body + tail);
    return output;
}

std::string stringJSON(std::string_view text) {
    std::string result = "\"";
    for (const char byte : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without the cast. They are copied as they are, which keeps UTF-8 intact.
        if (static_cast<unsigned char>(byte) < 0x20) {
            result += Qv::format("\\u%04x", byte);
            continue;
        }
        if (byte == '"' || byte == '\\') result += '\\';
        result += byte;
    }
    return result + '"';
}

std::string realJSON(const char* format, double number) {
    // JSON has no notation for infinity or NaN.
    return std::isfinite(number) ? Qv::format(format, number) : "null";
}

std::string vectorJSON(const ValueVector& values) {
    std::string text = "[";
    for (const Value& value : values) {
        // Text longer than the opening bracket means that an element has been written, so a comma
        // is due.
        if (text.size() > 1) text += ',';
        text += Qv::valueJSON(value);
    }
    return text + ']';
}

std::string _make_filepath(const std::string& folder) {
    return folder.empty() ? Qv::format("%s%s/", files::getWritablePath(), kUserFolder) : folder;
}

// The file name is part of the passphrase, so a renamed file no longer decrypts. The folder is
// not, so a file may move between folders under its own name.
std::string passphraseOf(const std::string& fileName) {
    const auto& settings = QvSettings::get().localFile;
    return settings.passphrasePrefix + settings.passphrasePart + "@" + fileName;
}

}  // namespace

namespace Qv {

std::string MD5(std::string_view bytes) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    unsigned char digest[16] = {};
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr);
    std::string hex;
    for (const unsigned char byte : digest) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return hex;
}

std::string base64encode(std::string_view bytes) { return base64::encode(bytes); }

std::string base64decode(std::string_view text) { return base64::decode(text); }

std::string XOR(std::string_view bytes, int number) { return XOR(bytes, std::string(1, static_cast<char>(number))); }

// Applying the same key twice gives the bytes back, so this both masks and unmasks.
std::string XOR(std::string_view bytes, std::string_view key) {
    std::string result(bytes);
    if (key.empty()) return result;
    for (std::size_t index = 0; index < result.size(); ++index) result[index] ^= key[index % key.size()];
    return result;
}

std::string SL16crypt(std::string_view text, std::string_view key, std::string_view pattern, int blockLength) {
    const std::string extended = std::string(key) + QvSettings::get().localFile.scramblerSuffix;
    std::string result(text);
    // A pattern of 4 bytes with blocks of 8 needs an extended key of exactly 32 bytes. The sign is
    // tested first because the product is unsigned.
    if (blockLength <= 0 || blockLength * pattern.size() != extended.size()) return result;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const std::string piece = extended.substr(index * blockLength, blockLength);
        // Pattern bytes of 0 or from 0x80 up are not positive here, and their piece is used
        // unmasked. As every pass is an XOR over the whole text, a second run with the same
        // arguments restores it.
        const int mask = static_cast<signed char>(pattern[index]);
        result = XOR(result, mask > 0 ? XOR(piece, mask) : piece);
    }
    return result;
}

std::string AESencrypt(std::string_view content, std::string_view key, std::string_view iv, bool derive) {
    return base64encode(runCipher(CipherDirection::Encrypt, content, key, iv, derive));
}

std::string AESencrypt(std::string_view content, std::string_view passphrase, bool derive) {
    return AESencrypt(content, passphrase, QvSettings::get().localFile.iv, derive);
}

std::string AESdecrypt(std::string_view base64, std::string_view key, std::string_view iv, bool derive) {
    return runCipher(CipherDirection::Decrypt, base64decode(base64), key, iv, derive);
}

std::string AESdecrypt(std::string_view base64, std::string_view passphrase, bool derive) {
    return AESdecrypt(base64, passphrase, QvSettings::get().localFile.iv, derive);
}

// Lists and maps come back here for their elements, so nesting is followed to any depth. Reals
// have a fixed number of decimals: a float of 0.5 is written as 0.5000000.
std::string valueJSON(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Int: return std::to_string(value.asInt());
        case Value::Type::Float: return realJSON("%.7f", value.asFloat());
        case Value::Type::Double: return realJSON("%.16f", value.asDouble());
        case Value::Type::Bool: return value.asBool() ? "true" : "false";
        case Value::Type::String: return stringJSON(value.asString());
        case Value::Type::Vector: return vectorJSON(value.asVector());
        case Value::Type::Map: return encodeJSON(value.asMap());
        default: return "null";
    }
}

std::string encodeJSON(const ValueMap& map) {
    std::string text = "{";
    for (const auto& [key, value] : map) {
        if (text.size() > 1) text += ',';
        text += stringJSON(key) + ':' + valueJSON(value);
    }
    return text + '}';
}

JsonDocument parseScrambledJSON(std::string_view text, std::string_view key) {
    JsonDocument document = json::parse(XOR(base64decode(text), key));
    // The plain reading is tried only when the unmasked one has no items. An empty object
    // therefore fails both and gives null.
    if (json::items(document.get()).empty()) document = json::parse(text);
    return json::items(document.get()).empty() ? nullptr : std::move(document);
}

// The two readings and the demand for at least one item must stay in step with
// `parseScrambledJSON`.
bool isScrambledJSON(std::string_view text, std::string_view key) {
    const auto holdsItems = [](const std::optional<json::Shape>& shape) { return shape && shape->items > 0; };
    return holdsItems(json::shapeOf(XOR(base64decode(text), key))) || holdsItems(json::shapeOf(text));
}

bool saveFile(const std::string& name, std::string_view content, const std::string& folder) {
    const std::string encrypted = AESencrypt(content, passphraseOf(name), true);
    // Empty content still encrypts to a block of padding, so an empty result means that the cipher
    // failed. Returning here leaves the old file untouched.
    if (encrypted.empty()) return false;
    files::createDirectory(files::getWritablePath() + kUserFolder);
    return files::writeValueMap(_make_filepath(folder) + name,
                                {{"d", encrypted}, {"k", static_cast<int>(content.size())}});
}

std::string loadFile(const std::string& name, const std::string& folder) {
    ValueMap file = files::parseValueMap(files::readText(_make_filepath(folder) + name));
    if (!file.contains("d")) return {};
    std::string content = AESdecrypt(file["d"].asString(), passphraseOf(name), true);
    const int length = file["k"].asInt();
    // The stated length is checked before the resize, so that a damaged number cannot ask for a
    // huge buffer. The resize cuts longer content and fills shorter content with zero bytes.
    if (length < 0 || static_cast<std::size_t>(length) > content.size() + kMaxPadding) return {};
    content.resize(length);
    return content;
}

void removeFile(const std::string& name, const std::string& folder) { files::remove(_make_filepath(folder) + name); }

// Files that were saved to a folder of the caller's choice elsewhere are not touched.
void removeUserDirectory() { files::removeDirectory(files::getWritablePath() + kUserFolder); }

}  // namespace Qv
