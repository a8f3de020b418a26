#include "server/game/Answers.h"

namespace server::answers {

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
    remember(world, token, signature, request, last->text(1));
    return Json::parse(last->text(1));
}

void remember(World& world, const accounts::Session& token, const std::string& signature, const std::string& request,
              const std::string& answer) {
    // A client sends the next request with the next token; only one whose answers are lost sends many with one.
    constexpr int kMostAnswers = 64;
    Database& database = world.database;
    database.run("INSERT INTO answers (player, token, signature, request, answer) VALUES (?, ?, ?, ?, ?)",
                 {token.player, token.serial, signature, request, answer});
    database.run(
        "DELETE FROM answers WHERE serial IN (SELECT serial FROM answers WHERE player = ? AND token = ? "
        "ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        {token.player, token.serial, kMostAnswers});
}

}  // namespace server::answers
