#include "server/game/Answers.h"

namespace server::answers {

std::optional<Json> recall(World& world, const Owner& owner, const std::string& signature, const std::string& request) {
    Database& database = world.database;
    const auto same = database.row("SELECT answer FROM answers WHERE signature = ? AND player = ? AND token = ?",
                                   {signature, owner.player, owner.token});
    if (same) return Json::parse(same->text(0));
    if (request.empty()) return std::nullopt;

    const auto last =
        database.row("SELECT request, answer FROM answers WHERE player = ? AND token = ? ORDER BY serial DESC LIMIT 1",
                     {owner.player, owner.token});
    if (!last || last->text(0) != request) return std::nullopt;
    remember(world, owner, signature, request, last->text(1));
    return Json::parse(last->text(1));
}

void remember(World& world, const Owner& owner, const std::string& signature, const std::string& request,
              const std::string& answer) {
    // A client sends the next request with the next token; only one whose answers are lost sends many with one.
    constexpr int kMostAnswers = 64;
    Database& database = world.database;
    database.run("INSERT INTO answers (player, token, signature, request, answer) VALUES (?, ?, ?, ?, ?)",
                 {owner.player, owner.token, signature, request, answer});
    database.run(
        "DELETE FROM answers WHERE serial IN (SELECT serial FROM answers WHERE player = ? AND token = ? "
        "ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        {owner.player, owner.token, kMostAnswers});
}

}  // namespace server::answers
