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

/// Whether a text can be a transfer ID or a transfer password as the game sends them: 9 and 6 decimal digits.
bool isTransferId(const std::string& text);
bool isPassword(const std::string& text);

/// Whether every password for the transfer ID is refused, for now, to the sender: five tries from its address were
/// wrong within 15 minutes, or ten from all addresses together within 5 minutes. A try counts as wrong from before
/// its hash is begun, so that neither many sent at once nor an end of the server while it is checked lets one go
/// uncounted.
bool transferLocked(World& world, const std::string& transferId, const std::string& sender);
/// Notes a try as wrong, and returns what names it.
int64_t noteTry(World& world, const std::string& transferId, const std::string& sender);
/// The try was right after all.
void withdrawTry(World& world, int64_t noted);

/// What a player does with a transfer password, which costs a slow hash each time.
enum class PasswordUse { Set = 1, Transfer = 2 };
/// Whether the player has set or used a password as often as allowed for now: five times within an hour.
bool passwordUsedUp(World& world, int player, PasswordUse use);
void notePasswordUse(World& world, int player, PasswordUse use);

/// Deletes at most so many wrong tries and password uses that no longer count, the oldest first, and returns how many.
int deleteExpired(Database& database, Time now, int most);

/// Whether the address may register one more player now: five within a minute. Counts the one that it registers.
bool mayRegister(World& world, const std::string& sender);

}  // namespace server::accounts
