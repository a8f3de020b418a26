/*
 * Keeps the requests for rescue and the attempts to answer them, in two tables joined by the
 * request's code. A request starts open with ask and is closed by withdraw or by answer, which
 * also notes the rescuer; its row is kept, and the later counts and lists rely on that. Attempts
 * begin and end separately, so several players can try the same request at once, and ending one
 * does not close the request.
 */
#include "server/game/Rescues.h"

#include "server/game/Records.h"

namespace server::rescues {
namespace {

// Columns are read by position: code, player, quest, floor, time, open, rescuer, rescued. The
// insert in ask names only the first five, so the other three come from the table's defaults.
std::vector<Request> select(World& world, const char* sql, Database::Values values) {
    std::vector<Request> requests;
    for (const Database::Row& row : world.database.rows(sql, values)) {
        requests.push_back({.code = row.text(0),
                            .player = row.integer(1),
                            .quest = row.integer(2),
                            .floor = row.integer(3),
                            .time = row.wide(4),
                            .open = row.integer(5) != 0,
                            .rescuer = row.integer(6),
                            .rescued = row.wide(7)});
    }
    return requests;
}

std::string unusedCode(World& world) {
    // Codes are typed by hand, so letters that look like digits are left out.
    constexpr std::string_view kAlphabet = "23456789abcdefghjkmnpqrstuvwxyz";
    // 31 letters in 10 places give about 8 * 10^14 codes, so the loop below seldom needs a second
    // round.
    constexpr size_t kLength = 10;
    for (;;) {
        std::string code(kLength, ' ');
        for (char& letter : code) letter = kAlphabet[world.random.between(0, kAlphabet.size() - 1)];
        if (!find(world, code)) return code;
    }
}

}  // namespace

// Lowers the code as typed, since stored codes have no capitals: "AB23" and "ab23" find the same
// request. The other functions compare exactly and need the code as stored.
std::optional<Request> find(World& world, const std::string& code) {
    std::vector<Request> found = select(world, "SELECT * FROM rescue_requests WHERE code = lower(?)", {code});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<Request> openRequests(World& world) {
    return select(world, "SELECT * FROM rescue_requests WHERE open ORDER BY rowid DESC", {});
}

// A rescuer of 0 means that nobody has succeeded, so open and withdrawn requests are left out.
// Gives the newest 30 at most.
std::vector<Request> answeredFor(World& world, int player) {
    return select(world, "SELECT * FROM rescue_requests WHERE player = ? AND rescuer <> 0 ORDER BY rowid DESC LIMIT 30",
                  {player});
}

int timesRescued(World& world, int player, int rescuer) {
    return world.database.count("SELECT count(*) FROM rescue_requests WHERE player = ? AND rescuer = ?",
                                {player, rescuer});
}

std::string ask(World& world, int player, int quest, int floor) {
    std::string code = unusedCode(world);
    world.database.run("INSERT INTO rescue_requests (code, player, quest, floor, time) VALUES (?, ?, ?, ?, ?)",
                       {code, player, quest, floor, world.now()});
    return code;
}

// Leaves the rescuer alone, so a request withdrawn while open does not turn up in answeredFor.
void withdraw(World& world, const std::string& code) {
    world.database.run("UPDATE rescue_requests SET open = 0 WHERE code = ?", {code});
}

void answer(World& world, const std::string& code, int rescuer) {
    // The condition on open lets only the first rescuer count. A later answer, or one after a
    // withdrawal, changes no row, and the caller is not told.
    world.database.run("UPDATE rescue_requests SET open = 0, rescuer = ?, rescued = ? WHERE code = ? AND open",
                       {rescuer, world.now(), code});
}

// An ended attempt still counts, because endAttempt keeps the row and only clears its running
// flag.
bool hasAttempted(World& world, const std::string& code, int player) {
    return world.database.count("SELECT 1 FROM rescue_attempts WHERE code = ? AND player = ?", {code, player}) != 0;
}

void beginAttempt(World& world, const std::string& code, int player) {
    world.database.run("INSERT INTO rescue_attempts (code, player, time) VALUES (?, ?, ?)",
                       {code, player, world.now()});
}

void endAttempt(World& world, const std::string& code, int player) {
    world.database.run("UPDATE rescue_attempts SET running = 0 WHERE code = ? AND player = ?", {code, player});
}

int runningAttempts(World& world, const std::string& code) {
    // An attempt that is never ended would otherwise count as running forever. One begun 90
    // minutes ago counts, one begun 3 hours ago does not.
    constexpr Time kLongestAttempt = 2 * kHour;
    return world.database.count("SELECT count(*) FROM rescue_attempts WHERE code = ? AND running AND time > ?",
                                {code, world.now() - kLongestAttempt});
}

// The profile and mob are those of the shown player, who may be the asker or the rescuer; quest
// and floor come from the request.
Json record(World& world, const Request& request, int shownPlayer) {
    const Player shown = world.player(shownPlayer);
    Json record = records::profile(shown);
    record["rc"] = request.code;
    record["qi"] = request.quest;
    record["v"] = request.floor;
    record["mi"] = shown.mob.id;
    record["mn"] = shown.mob.name;
    record["jc"] = runningAttempts(world, request.code);
    // If player 4 asked and player 7 came, showing 7 gives the time since the rescue and showing 4
    // the time since the request.
    record["rt"] = world.age(shownPlayer == request.rescuer ? request.rescued : request.time);
    return record;
}

}  // namespace server::rescues
