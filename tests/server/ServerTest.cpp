/*
 * Plays the client for the tests: it encrypts and signs requests as a device would, passes them to
 * a gateway in the same process, and checks and decodes the answers. call() runs through
 * request(), signedRequest() and send() and stores the new seed in the device, while ok() and
 * refused() do so for me and judge the stat. restart() has to come first, because the settings
 * with the salts and keys belong to the world.
 */
#include "server/ServerTest.h"

#include <openssl/evp.h>

#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"
#include "support/Paths.h"

namespace server {
namespace {

// AES-256 in CBC mode with OpenSSL's default padding. key has to hold 32 bytes and vector 16,
// since OpenSSL gets bare pointers. Padding adds 1 to 16 bytes, so 32 bytes of plaintext give 48
// of ciphertext, and the buffer has room for that extra block.
std::string encrypt(const std::string& plain, const std::string& key, const std::string& vector) {
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    std::vector<unsigned char> cipher(plain.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, bytes(key), bytes(vector));
    EVP_EncryptUpdate(context, cipher.data(), &body, bytes(plain), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(context, cipher.data() + body, &tail);
    EVP_CIPHER_CTX_free(context);
    return crypto::base64Encode(std::string(cipher.begin(), cipher.begin() + body + tail));
}

/// Local noon, so that a test that waits some hours stays within the day.
Time noon() {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mday = 10;
    local.tm_hour = 12;
    return std::mktime(&local);
}

}  // namespace

ServerTest::ServerTest() : clientTime(noon()) {
    restart(":memory:");
    me = join("veteran");
}

void ServerTest::restart(const std::string& databaseFile, bool withTestControl) {
    // The gateway works on the world and goes first. The old world is gone before the new one
    // opens the file, and if opening throws, both pointers stay empty. The token key below is
    // constant, which keeps a device's seed good across a restart on the same file.
    gateway.reset();
    world.reset();
    world = std::make_unique<World>(Settings::load(paths::kSettings), std::string(paths::kContent) + "/server",
                                    databaseFile, "the key of the tokens", 1);
    gateway = std::make_unique<Gateway>(*world, withTestControl);
    if (withTestControl) control("clock", {{"time", clientTime}});
}

HttpRequest ServerTest::request(std::string path, Json params, const Json& nonce) const {
    params["nonce"] = nonce;
    return signedRequest(std::move(path), params.dump(), nonce.dump());
}

HttpRequest ServerTest::signedRequest(std::string path, const std::string& plain, const std::string& nonce) const {
    const Settings& settings = world->settings;
    // The capital letter has to be in place before signing, as the signature covers the path:
    // home/bank_in is signed as Home/bank_in. It also covers the nonce and the plaintext, not the
    // ciphertext.
    path[0] = static_cast<char>(std::toupper(path[0]));
    const std::string prefix = nonce + settings.nonceSeparator;
    const std::string key =
        crypto::md5(prefix + settings.keyFirstPart + settings.keySeparator + settings.keySecondPart);
    return {.path = path,
            .body = encrypt(plain, key, settings.vector),
            .nonce = nonce,
            .signature = crypto::md5(prefix + path + settings.pathSeparator + settings.signatureSalt +
                                     settings.saltSeparator + plain),
            .protocol = "1"};
}

Json ServerTest::send(const HttpRequest& request) {
    const HttpResponse response = gateway->respond(request);
    EXPECT_EQ(response.status, http::kOk) << request.path;
    Json answer = Json::parse(crypto::xorWith(response.body, world->settings.responseKey));
    // Ties the answer to its request: the expected value is built from the signature that was
    // sent.
    EXPECT_EQ(answer["xa"], crypto::md5(request.signature + "||" + world->settings.responseSalt));
    return answer;
}

std::string ServerTest::token(const Device& device) const {
    // The code needs at least 16 characters, or substr() throws.
    return crypto::md5(device.seed + "%" + world->settings.tokenWord + "%" + device.code.substr(16));
}

Json ServerTest::call(Device& device, const std::string& path, Json params) {
    const bool byCode = findEndpoint(path)->access == Access::AccountCode;
    params[byCode ? "code" : "token"] = byCode ? device.code : token(device);
    Json answer = send(request(path, params));
    // An answer without "xx" leaves the old seed in use.
    device.seed = answer.value("xx", device.seed);
    return answer;
}

Json ServerTest::ok(const std::string& path, Json params) {
    Json answer = call(me, path, params);
    EXPECT_EQ(answer["stat"], status::kOk) << path << params;
    return answer;
}

Json ServerTest::refused(int code, const std::string& path, Json params) {
    const std::string before = snapshot();
    Json answer = call(me, path, params);
    EXPECT_EQ(answer["stat"], code) << path << params;
    EXPECT_TRUE(snapshot() == before) << path << " changed something";
    return answer;
}

Json ServerTest::control(const std::string& route, const Json& order) {
    // Test routes take plain JSON without nonce or signature.
    const HttpResponse response = gateway->respond({.path = "test/" + route, .body = order.dump()});
    EXPECT_EQ(response.status, http::kOk) << response.body;
    return Json::parse(response.body);
}

Device ServerTest::logIn(const std::string& code) {
    const Json answer = send(request("auth/check", {{"code", code}}));
    return {std::stoi(text(answer.at("u"), "x")), code, text(answer, "xx")};
}

Device ServerTest::join(const std::string& kind) { return logIn(text(control("player", {{"kind", kind}}), "code")); }

// The tokens table is left out, so a token issued on the way does not count as a change. A table's
// name cannot be bound to a placeholder and is joined into the query. The bar keeps the values 1
// and 23 apart from 12 and 3.
std::string ServerTest::snapshot() {
    std::string all;
    for (const Database::Row& table :
         world->database.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'tokens'")) {
        for (const Database::Row& row : world->database.rows(("SELECT * FROM " + table.text(0)).c_str())) {
            for (const Database::Value& value : row.columns) {
                const auto* words = std::get_if<std::string>(&value);
                all += (words != nullptr ? *words : std::to_string(std::get<int64_t>(value))) + "|";
            }
        }
    }
    return all;
}

int ServerTest::tariff(Tariff kind, const char* table, int id) const {
    return world->content.value(kind, number(world->content.row(table, id), "r"));
}

}  // namespace server
