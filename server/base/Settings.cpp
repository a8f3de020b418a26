/*
 * Loads the settings file and stops at the first value that will not do, naming it in the
 * exception. Texts are taken through one lambda that refuses absent and empty ones alike, and the
 * port, the vector and the limits get checks of their own. Only the limits may be left out; they
 * then keep their defaults.
 */
#include "server/base/Settings.h"

#include <charconv>
#include <climits>

#include "server/base/Crypto.h"
#include "server/base/Json.h"

namespace server {
namespace {

constexpr int kHttpsPort = 443;
constexpr size_t kVectorBytes = 16;

[[noreturn]] void reject(const std::string& name) {
    throw std::runtime_error("the setting " + name + " is missing or malformed");
}

int portOf(const std::string& address) {
    const size_t colon = address.rfind(':');
    // A lone colon is taken as the scheme's, and none gives npos twice, so the port counts only
    // after a second one: a:b gives 443, a:b:8443 gives 8443.
    if (colon == address.find(':')) return kHttpsPort;
    int port = 0;
    // No digits, or a number too large for an int, leave the port at 0, which the range check
    // refuses.
    std::from_chars(address.data() + colon + 1, address.data() + address.size(), port);
    if (port < 1 || port > UINT16_MAX) reject("address.api");
    return port;
}

/// A missing limit keeps its default; one that is there must be a positive integer.
void readLimit(const Json& group, const char* key, int& limit) {
    const Json& value = member(group, key);
    if (value.is_null()) return;
    // Checked at 64 bits, since 2147483648 would not fit the int; an unsigned number too large
    // even for that turns negative and is refused as well.
    if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > INT_MAX) {
        reject(std::string("server.") + key);
    }
    limit = value.get<int>();
}

ConnectionLimits readLimits(const Json& group) {
    ConnectionLimits limits;
    readLimit(group, "connections", limits.connections);
    readLimit(group, "handshakeSeconds", limits.handshakeSeconds);
    readLimit(group, "idleSeconds", limits.idleSeconds);
    readLimit(group, "requestSeconds", limits.requestSeconds);
    readLimit(group, "answerSeconds", limits.answerSeconds);
    readLimit(group, "requestsPerConnection", limits.requestsPerConnection);
    return limits;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
    const Json document = readJsonFile(file);
    const auto read = [&document](const char* group, const char* key) {
        std::string value = text(member(document, group), key);
        if (value.empty()) reject(std::string(group) + "." + key);
        return value;
    };
    Settings settings{
        .port = portOf(read("address", "api")),
        .tokenWord = read("request", "tokenWord"),
        .signatureSalt = read("request", "signatureSalt"),
        .nonceSeparator = read("request", "nonceSeparator"),
        .pathSeparator = read("request", "pathSeparator"),
        .saltSeparator = read("request", "saltSeparator"),
        .keyFirstPart = read("request", "keyFirstPart"),
        .keySeparator = read("request", "keySeparator"),
        .keySecondPart = read("request", "keySecondPart"),
        .vector = crypto::base64Decode(read("request", "iv")).value_or(""),
        .responseKey = read("request", "responseKey"),
        .responseSalt = read("request", "responseSalt"),
        .fileSalt = read("request", "fileSalt"),
        .accessKeySalt = read("request", "accessKeySalt"),
        .receiptKey = read("store", "receiptKey"),
        .veteranTransferId = read("server", "veteranTransferId"),
        .veteranTransferPassword = read("server", "veteranTransferPassword"),
        .limits = readLimits(member(document, "server")),
    };
    // Text that would not decode became empty above, so this one check refuses it along with a
    // wrong length.
    if (settings.vector.size() != kVectorBytes) reject("request.iv");
    return settings;
}

}  // namespace server
