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

/// A token that is in use. Its serial orders the player's tokens by their issue.
struct Session {
    int player = 0;
    int64_t serial = 0;
};

std::optional<Session> findToken(World& world, const std::string& token);

/// Carrying out a request retires the tokens that were issued before the one it came with.
void useToken(World& world, const Session& session);

/// Gives the player the token that answers a request, and returns the seed that the client derives it from. The
/// same `request` always gives the same token, so that the answer to a repeated request gives the token of its
/// first answer again, issued anew if it had been dropped. Beyond the newest 64 the oldest tokens are dropped, but
/// never the one in use.
std::string issueToken(World& world, int player, const std::string& request);

/// Whether every password for the transfer ID is refused for now: five were wrong within 15 minutes. The checks
/// under way outside the turn count as wrong ones until they are done, so that five sent at once lock it as well.
bool transferLocked(World& world, const std::string& transferId);
void noteWrongPassword(World& world, const std::string& transferId);

}  // namespace server::accounts
