#pragma once

#include <optional>
#include <string>

#include "server/game/World.h"

/// Account codes and request tokens. Both are stored as digests only.
namespace server::accounts {

/// Gives a stored player an account and returns its code. Without a transfer ID one is drawn.
std::string open(World& world, int player, std::string transferId = {});

/// Gives the account a new code; the old one and all its tokens stop working.
std::string replaceCode(World& world, int player);

std::optional<int> playerOfCode(World& world, const std::string& code);
std::string transferId(World& world, int player);

/// A new token of the player; returns the seed that the client derives it from.
std::string issueToken(World& world, int player);

struct Session {
    int player = 0;
    std::string tokenDigest;
    std::string lastRequest;  ///< digest of the last request that changed something with this token
    std::string lastAnswer;
};

/// The token's session. Using a token retires the player's other tokens.
std::optional<Session> useToken(World& world, const std::string& token);

/// Keeps an answer until a newer token shows that it has arrived.
void rememberAnswer(World& world, const Session& session, const std::string& requestDigest, const Json& answer);

}  // namespace server::accounts
