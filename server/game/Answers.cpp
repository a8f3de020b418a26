#include "server/game/Answers.h"

#include "server/base/Crypto.h"

namespace server::answers {
namespace {

constexpr int kMostAnswers = 64;
/// Longer than a nonce stays within the clock's reach on either side.
constexpr Time kFirstAnswerLife = 10 * kMinute;

/// A key of 32 characters and a vector of 16 bytes for the answer of this request alone.
std::pair<std::string, std::string> sealOf(const World& world, const std::string& signature) {
    constexpr size_t kKeyDigits = 32;
    constexpr size_t kVectorBytes = 16;
    const std::string digest = crypto::hmacSha256(world.tokenKey, "answer " + signature);
    return {digest.substr(0, kKeyDigits), digest.substr(kKeyDigits, kVectorBytes)};
}

}  // namespace

std::optional<Json> recall(World& world, const accounts::Session& token, const std::string& signature,
                           const std::string& request) {
    Database& database = world.database;
    const auto same = database.row("SELECT answer FROM answers WHERE signature = ? AND player = ? AND token = ?",
                                   {signature, token.player, token.serial});
    if (same) return Json::parse(same->text(0));

    const auto last =
        database.row("SELECT request, answer FROM answers WHERE player = ? AND token = ? ORDER BY serial DESC LIMIT 1",
                     {token.player, token.serial});
    if (!last || last->text(0) != request) return std::nullopt;
    // Not noted when full: the last request stays the last, so a copy of this retry is still known as one.
    if (!full(world, token)) remember(world, token, signature, request, last->text(1));
    return Json::parse(last->text(1));
}

void remember(World& world, const accounts::Session& token, const std::string& signature, const std::string& request,
              const std::string& answer) {
    world.database.run("INSERT INTO answers (player, token, signature, request, answer) VALUES (?, ?, ?, ?, ?)",
                       {token.player, token.serial, signature, request, answer});
}

bool full(World& world, const accounts::Session& token) {
    // A client sends the next request with the next token; only one whose answers are lost sends many with one.
    return world.database.count("SELECT COUNT(*) FROM answers WHERE player = ? AND token = ?",
                                {token.player, token.serial}) >= kMostAnswers;
}

std::optional<Json> recallFirst(World& world, const std::string& signature) {
    const auto kept = world.database.row("SELECT answer FROM first_answers WHERE signature = ?", {signature});
    if (!kept) return std::nullopt;
    const auto [key, vector] = sealOf(world, signature);
    const auto cipher = crypto::base64Decode(kept->text(0));
    const auto plain = cipher ? crypto::aesDecrypt(*cipher, key, vector) : std::nullopt;
    if (!plain) throw std::runtime_error("a kept answer cannot be opened");
    return Json::parse(*plain);
}

void rememberFirst(World& world, const std::string& signature, const Json& answer) {
    const auto [key, vector] = sealOf(world, signature);
    world.database.run("DELETE FROM first_answers WHERE time < ?", {world.now() - kFirstAnswerLife});
    world.database.run("INSERT INTO first_answers (signature, time, answer) VALUES (?, ?, ?)",
                       {signature, world.now(), crypto::base64Encode(crypto::aesEncrypt(answer.dump(), key, vector))});
}

}  // namespace server::answers
