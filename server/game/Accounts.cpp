#include "server/game/Accounts.h"

#include <algorithm>

#include "server/base/Crypto.h"

namespace server::accounts {
namespace {

constexpr int kMostFromOneSender = 5;
constexpr Time kSenderLockout = 15 * kMinute;
constexpr int kMostFromAll = 10;
constexpr Time kLockoutForAll = 5 * kMinute;
constexpr int kMostUses = 5;
constexpr Time kUseWindow = kHour;
constexpr size_t kTransferIdDigits = 9;
constexpr size_t kPasswordDigits = 6;

bool isDigits(const std::string& text, size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](char one) { return one >= '0' && one <= '9'; });
}

/// Tokens are derived from the second half of the code, which alone opens nothing.
std::string tailOf(const std::string& code) { return code.substr(code.size() / 2); }

std::string unusedTransferId(World& world) {
    for (;;) {
        std::string id = std::to_string(world.random.between(100'000'000, 999'999'999));
        if (world.database.count("SELECT 1 FROM accounts WHERE transfer_id = ?", {id}) == 0) return id;
    }
}

/// The answers that were given under tokens that are gone can never be asked for again.
void forgetRetired(World& world, int player) {
    world.database.run(
        "DELETE FROM answers WHERE player = ?1 AND token NOT IN (SELECT serial FROM tokens WHERE player = ?1)",
        {player});
}

}  // namespace

std::string open(World& world, int player, std::string transferId) {
    if (transferId.empty()) transferId = unusedTransferId(world);
    std::string code = crypto::newSecret();
    world.database.run("INSERT INTO accounts (player, code_digest, code_tail, transfer_id) VALUES (?, ?, ?, ?)",
                       {player, crypto::sha256(code), tailOf(code), transferId});
    return code;
}

std::string replaceCode(World& world, int player) {
    std::string code = crypto::newSecret();
    world.database.run("UPDATE accounts SET code_digest = ?, code_tail = ? WHERE player = ?",
                       {crypto::sha256(code), tailOf(code), player});
    world.database.run("DELETE FROM tokens WHERE player = ?", {player});
    world.database.run("DELETE FROM answers WHERE player = ?", {player});
    return code;
}

std::optional<int> playerOfCode(World& world, const std::string& code) {
    const auto row = world.database.row("SELECT player FROM accounts WHERE code_digest = ?", {crypto::sha256(code)});
    if (!row) return std::nullopt;
    return row->integer(0);
}

std::string transferId(World& world, int player) {
    return world.database.row("SELECT transfer_id FROM accounts WHERE player = ?", {player}).value().text(0);
}

std::string issueToken(World& world, int player, const std::string& request) {
    // Account checks add tokens without using one; the older ones stay good in case an answer is lost. As many as a
    // token keeps answers, so that the token of each answer that is kept stays good too.
    constexpr int kMostTokens = 64;
    constexpr size_t kSeedDigits = 32;
    Database& database = world.database;
    const std::string tail = database.row("SELECT code_tail FROM accounts WHERE player = ?", {player}).value().text(0);
    // Derived from a key that the database does not hold, so that no token can be read from it.
    std::string seed = crypto::hmacSha256(world.tokenKey, tail + "%" + request).substr(0, kSeedDigits);
    const std::string token = crypto::md5(seed + "%" + world.settings.tokenWord + "%" + tail);
    database.run("INSERT OR IGNORE INTO tokens (digest, player) VALUES (?, ?)", {crypto::sha256(token), player});
    // Using a token retires the older ones, so the oldest is the one in use, which stays good while it keeps its
    // answers.
    database.run(
        "DELETE FROM tokens WHERE serial IN (SELECT serial FROM tokens WHERE player = ?1 AND "
        "serial > (SELECT MIN(serial) FROM tokens WHERE player = ?1) ORDER BY serial DESC LIMIT -1 OFFSET ?2)",
        {player, kMostTokens});
    forgetRetired(world, player);
    return seed;
}

std::optional<Session> findToken(World& world, const std::string& token) {
    const auto row = world.database.row("SELECT player, serial FROM tokens WHERE digest = ?", {crypto::sha256(token)});
    if (!row) return std::nullopt;
    return Session{row->integer(0), row->wide(1)};
}

bool isTransferId(const std::string& text) { return isDigits(text, kTransferIdDigits); }

bool isPassword(const std::string& text) { return isDigits(text, kPasswordDigits); }

bool transferLocked(World& world, const std::string& transferId, const std::string& sender) {
    Database& database = world.database;
    // Expired tries may not have been swept yet.
    const int fromSender =
        database.count("SELECT COUNT(*) FROM wrong_passwords WHERE transfer_id = ? AND address = ? AND time > ?",
                       {transferId, sender, world.now() - kSenderLockout});
    const int fromAll = database.count("SELECT COUNT(*) FROM wrong_passwords WHERE transfer_id = ? AND time > ?",
                                       {transferId, world.now() - kLockoutForAll});
    return fromSender >= kMostFromOneSender || fromAll >= kMostFromAll;
}

int64_t noteTry(World& world, const std::string& transferId, const std::string& sender) {
    return world.database
        .row("INSERT INTO wrong_passwords (transfer_id, address, time) VALUES (?, ?, ?) RETURNING rowid",
             {transferId, sender, world.now()})
        .value()
        .wide(0);
}

void withdrawTry(World& world, int64_t noted) {
    world.database.run("DELETE FROM wrong_passwords WHERE rowid = ?", {noted});
}

bool passwordUsedUp(World& world, int player, PasswordUse use) {
    return world.database.count("SELECT COUNT(*) FROM password_uses WHERE player = ? AND kind = ? AND time > ?",
                                {player, static_cast<int64_t>(use), world.now() - kUseWindow}) >= kMostUses;
}

void notePasswordUse(World& world, int player, PasswordUse use) {
    world.database.run("INSERT INTO password_uses (player, kind, time) VALUES (?, ?, ?)",
                       {player, static_cast<int64_t>(use), world.now()});
}

int deleteExpired(Database& database, Time now, int most) {
    // By the index on their time, so that it takes as long as what it deletes.
    const auto tries = database.rows(
        "DELETE FROM wrong_passwords WHERE rowid IN "
        "(SELECT rowid FROM wrong_passwords WHERE time <= ? ORDER BY time LIMIT ?) RETURNING 1",
        {now - kSenderLockout, most});
    const auto left = static_cast<int64_t>(most - tries.size());
    const auto uses = database.rows(
        "DELETE FROM password_uses WHERE rowid IN "
        "(SELECT rowid FROM password_uses WHERE time <= ? ORDER BY time LIMIT ?) RETURNING 1",
        {now - kUseWindow, left});
    return static_cast<int>(tries.size() + uses.size());
}

bool mayRegister(World& world, const std::string& sender) {
    constexpr int kMostRegistrations = 5;
    constexpr Time kRegistrationWindow = kMinute;
    Database& database = world.database;
    database.run("DELETE FROM registrations WHERE time <= ?", {world.now() - kRegistrationWindow});
    if (database.count("SELECT COUNT(*) FROM registrations WHERE address = ?", {sender}) >= kMostRegistrations) {
        return false;
    }
    database.run("INSERT INTO registrations (address, time) VALUES (?, ?)", {sender, world.now()});
    return true;
}

void useToken(World& world, const Session& session) {
    world.database.run("DELETE FROM tokens WHERE player = ? AND serial < ?", {session.player, session.serial});
    forgetRetired(world, session.player);
}

}  // namespace server::accounts
