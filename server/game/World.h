#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "server/base/Clock.h"
#include "server/base/Database.h"
#include "server/base/Random.h"
#include "server/base/Settings.h"
#include "server/game/Content.h"
#include "server/game/Player.h"

namespace server {

/// Everything that the rules work on. Not thread-safe: one request at a time.
struct World {
    /// Opens the database; a new one gets its tables, the sample players and the veteran. One of an older version
    /// is brought up to date. The token key must be the same whenever the database is opened.
    World(Settings settings, const std::filesystem::path& contentFolder, const std::string& databaseFile,
          std::string tokenKey, uint64_t seed);

    Time now() const { return clock.now(); }
    int today() const { return dateOf(now()); }
    /// Seconds since a stored time; never negative, though the clock may have been set back.
    int age(Time since) const;
    /// Whether a table row's last day ("until", YYYYMMDD), if it has one, is not over yet.
    bool isOpen(const Json& row) const;

    std::optional<Player> findPlayer(int id);
    /// For an id that the database itself refers to.
    Player player(int id);
    /// Writes nothing when nothing has changed.
    void save(const Player& player);
    /// Stores a new player, with a fresh id unless it has one.
    void add(Player& player);
    /// Sets the daily counters and missions back when the date has changed.
    void startDay(Player& player) const;

    const Settings settings;
    /// Kept apart from the database, so that its contents alone give nobody a token.
    const std::string tokenKey;
    const Content content;
    Database database;
    Random random;
    Clock clock;
    Json statusBlock = {{"m", 0}, {"b", 0}, {"r", 0}, {"a", 20}};
    /// Matches no password: an unknown ID, or one without a password, is checked against it, so that it is answered
    /// as a wrong password, in the same time.
    const std::string decoyHash;
};

}  // namespace server
