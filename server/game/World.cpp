#include "server/game/World.h"

#include <algorithm>
#include <climits>

#include "server/base/Crypto.h"
#include "server/game/Samples.h"

namespace server {
namespace {

constexpr const char* kSchema = R"sql(
    CREATE TABLE players (id INTEGER PRIMARY KEY, state TEXT NOT NULL);
    CREATE TABLE accounts (
        player INTEGER PRIMARY KEY, code_digest TEXT NOT NULL UNIQUE, code_tail TEXT NOT NULL,
        transfer_id TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL DEFAULT '',
        password_expires INTEGER NOT NULL DEFAULT 0, transferring INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE tokens (serial INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, player INTEGER NOT NULL);
    CREATE INDEX tokens_by_player ON tokens (player);
    CREATE TABLE friendships (
        sender INTEGER NOT NULL, receiver INTEGER NOT NULL, accepted INTEGER NOT NULL, time INTEGER NOT NULL,
        PRIMARY KEY (sender, receiver));
    CREATE TABLE greetings (
        serial INTEGER PRIMARY KEY, sender INTEGER NOT NULL, receiver INTEGER NOT NULL, stamp INTEGER NOT NULL,
        time INTEGER NOT NULL, seen INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX greetings_by_receiver ON greetings (receiver);
    CREATE TABLE listings (
        id INTEGER PRIMARY KEY AUTOINCREMENT, seller INTEGER NOT NULL, kind INTEGER NOT NULL, article INTEGER NOT NULL,
        price INTEGER NOT NULL, stock INTEGER NOT NULL, listed INTEGER NOT NULL, piece TEXT NOT NULL,
        time INTEGER NOT NULL);
    CREATE TABLE sales (
        serial INTEGER PRIMARY KEY, seller INTEGER NOT NULL, buyer INTEGER NOT NULL, goods TEXT NOT NULL,
        time INTEGER NOT NULL);
    CREATE TABLE rescue_requests (
        code TEXT PRIMARY KEY, player INTEGER NOT NULL, quest INTEGER NOT NULL, floor INTEGER NOT NULL,
        time INTEGER NOT NULL, open INTEGER NOT NULL DEFAULT 1, rescuer INTEGER NOT NULL DEFAULT 0,
        rescued INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE rescue_attempts (
        code TEXT NOT NULL, player INTEGER NOT NULL, time INTEGER NOT NULL, running INTEGER NOT NULL DEFAULT 1,
        PRIMARY KEY (code, player));
    CREATE TABLE orders (id TEXT PRIMARY KEY, player INTEGER NOT NULL);
)sql";

/// The answers of requests under a token, so that one that arrives again is not carried out twice. Version 1 kept the
/// last answer of each token, without the request's signature, in the token's row.
constexpr const char* kAnswers = R"sql(
    CREATE TABLE answers (
        serial INTEGER PRIMARY KEY, player INTEGER NOT NULL, token INTEGER NOT NULL, signature TEXT UNIQUE,
        request TEXT NOT NULL, answer TEXT NOT NULL);
    CREATE INDEX answers_by_token ON answers (player, token);
)sql";

constexpr const char* kFromVersion1 = R"sql(
    INSERT INTO answers (player, token, request, answer)
        SELECT player, serial, request_digest, answer FROM tokens WHERE request_digest <> '';
    ALTER TABLE tokens DROP COLUMN request_digest;
    ALTER TABLE tokens DROP COLUMN answer;
)sql";

/// The answers of calls without a token, sealed, and the wrong transfer passwords of the last 15 minutes. Both came
/// with version 3.
constexpr const char* kGuards = R"sql(
    CREATE TABLE first_answers (signature TEXT PRIMARY KEY, time INTEGER NOT NULL, answer TEXT NOT NULL);
    CREATE INDEX first_answers_by_time ON first_answers (time);
    CREATE TABLE wrong_passwords (transfer_id TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE INDEX wrong_passwords_by_id ON wrong_passwords (transfer_id);
    CREATE INDEX wrong_passwords_by_time ON wrong_passwords (time);
)sql";

/// Version 4 counts wrong transfer passwords by the address that sent them, and counts the uses of passwords and the
/// registrations, which cost a hash and a player each.
constexpr const char* kSenders = R"sql(
    ALTER TABLE wrong_passwords ADD COLUMN address TEXT NOT NULL DEFAULT '';
    CREATE INDEX wrong_passwords_by_sender ON wrong_passwords (transfer_id, address);
    CREATE TABLE password_uses (player INTEGER NOT NULL, kind INTEGER NOT NULL, time INTEGER NOT NULL);
    CREATE INDEX password_uses_by_player ON password_uses (player, kind);
    CREATE INDEX password_uses_by_time ON password_uses (time);
    CREATE TABLE registrations (address TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE INDEX registrations_by_address ON registrations (address);
    CREATE INDEX registrations_by_time ON registrations (time);
)sql";

constexpr int kVersion = 4;

}  // namespace

World::World(Settings loaded, const std::filesystem::path& contentFolder, const std::string& databaseFile,
             std::string tokenKey, uint64_t seed)
    : settings(std::move(loaded)),
      tokenKey(std::move(tokenKey)),
      content(contentFolder, settings.fileSalt),
      database(databaseFile),
      random(seed),
      // A salt and random digits in place of a hash: checking a password against it takes as long as against any.
      decoyHash(crypto::newSecret() + crypto::newSecret() + crypto::newSecret()) {
    // Before anything is written: the log, too, would change the bytes of a file that a newer server keeps.
    if (database.count("PRAGMA user_version") > kVersion) {
        throw std::runtime_error(databaseFile + " is of a newer version; it is left as it is");
    }
    database.useWriteAheadLog();
    Database::Transaction transaction(database);
    const int version = database.count("PRAGMA user_version");
    if (version == 0) {
        database.runScript(kSchema);
        database.runScript(kAnswers);
    } else if (version == 1) {
        database.runScript(kAnswers);
        database.runScript(kFromVersion1);
    }
    if (version < 3) database.runScript(kGuards);
    if (version < 4) database.runScript(kSenders);
    if (version == 0) samples::populate(*this);
    if (version != kVersion) database.runScript(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
    transaction.commit();
    // A new or brought up database is a large batch of writes, which a copy of the file alone should hold.
    if (version != kVersion) database.checkpoint();
}

int World::age(Time since) const { return static_cast<int>(std::clamp<Time>(now() - since, 0, INT_MAX)); }

bool World::isOpen(const Json& row) const {
    const int lastDay = number(row, "until");
    return lastDay == 0 || today() <= lastDay;
}

std::optional<Player> World::findPlayer(int id) {
    const auto row = database.row("SELECT state FROM players WHERE id = ?", {id});
    if (!row) return std::nullopt;
    return Json::parse(row->text(0)).get<Player>();
}

Player World::player(int id) { return findPlayer(id).value(); }

void World::save(const Player& player) {
    database.run("UPDATE players SET state = ?1 WHERE id = ?2 AND state <> ?1", {Json(player).dump(), player.id});
}

void World::add(Player& player) {
    // Nine digits, above the ids of the sample players.
    constexpr int kFirstId = 300'000'000;
    constexpr int kLastId = 999'999'999;
    while (player.id == 0 || findPlayer(player.id)) player.id = random.between(kFirstId, kLastId);
    database.run("INSERT INTO players VALUES (?, ?)", {player.id, Json(player).dump()});
}

void World::startDay(Player& player) const {
    if (player.day == today()) return;
    player.day = today();
    player.missionsClaimed.clear();
    // The client merges counters by key, so they are zeroed and not removed.
    for (auto& [key, value] : player.params.values) {
        if (Content::isDailyCounter(key)) value = 0;
    }
    player.count(param::kLoginsToday);
}

}  // namespace server
