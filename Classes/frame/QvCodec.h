#pragma once

// Digests, encodings, ciphers, the JSON writer and the encrypted local files. Texts may hold any bytes.

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Value.h"

namespace Qv {

/// 32 lower-case hexadecimal digits.
std::string MD5(std::string_view bytes);
std::string base64encode(std::string_view bytes);
std::string base64decode(std::string_view text);
/// With the low eight bits of the number.
std::string XOR(std::string_view bytes, int number);
/// With the key repeated; an empty key changes nothing.
std::string XOR(std::string_view bytes, std::string_view key);
/// Scrambles with the pieces of the extended key, each masked by its pattern byte. A key that does not cut into one
/// block for each pattern byte leaves the text as it is.
std::string SL16crypt(std::string_view text, std::string_view key, std::string_view pattern, int blockLength);

/// AES-256-CBC, giving Base64. With `derive` the key is made from a passphrase; without, it is 32 bytes used as they
/// are. The vector is 16 bytes, by default that of the local files. Empty for a key or vector of another length.
std::string AESencrypt(std::string_view content, std::string_view key, std::string_view iv, bool derive);
std::string AESencrypt(std::string_view content, std::string_view passphrase, bool derive);
/// Under the wrong key this gives whatever bytes come out.
std::string AESdecrypt(std::string_view base64, std::string_view key, std::string_view iv, bool derive);
std::string AESdecrypt(std::string_view base64, std::string_view passphrase, bool derive);

/// Compact JSON text.
std::string valueJSON(const eng::Value& value);
std::string encodeJSON(const eng::ValueMap& map);
/// Reads an asset that is Base64 of JSON under `XOR`, or plain JSON. Null when it is neither, or has no members.
eng::JsonDocument parseScrambledJSON(std::string_view text, std::string_view key);
/// Whether `parseScrambledJSON` takes the text, found without building the document.
bool isScrambledJSON(std::string_view text, std::string_view key);

/// Encrypted local files. A folder is an absolute path with its final separator; empty is the default folder.
/// After a failed save the old content is still there.
bool saveFile(const std::string& name, std::string_view content, const std::string& folder = {});
/// Empty when the file is missing or damaged.
std::string loadFile(const std::string& name, const std::string& folder = {});
void removeFile(const std::string& name, const std::string& folder = {});
/// Deletes the default folder with everything in it.
void removeUserDirectory();

}  // namespace Qv
