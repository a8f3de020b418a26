#pragma once

#include <cstdint>

#include "server/game/Content.h"
#include "server/game/Player.h"

// Paying, taking and giving. What cannot be done refuses the request, so callers need no tests of their own.
namespace server {

constexpr int kLargestPurse = 9'999'999;
constexpr int kLargestBalance = 999'999'999;

void pay(int& balance, int64_t amount);
void credit(int& balance, int64_t amount, int limit = kLargestBalance);
/// Into the bank. What does not fit waits as a present, since no screen knows that the bank has a limit.
void earn(Player& player, int64_t amount);
/// Free koban are spent first.
void payKoban(Player& player, int64_t amount);

bool storageHasRoom(const Player& player, int64_t count);
bool equipmentHasRoom(const Player& player, int count = 1);

void takeFromStorage(Player& player, int item, int count = 1);
void putInStorage(Player& player, int item, int count = 1);
/// The piece gets a new serial.
Piece& addPiece(Player& player, Piece piece);
void removePiece(Player& player, int serial);

/// Bank, bag and the carried equipment are frozen while the player waits for rescue.
void requireNotWaiting(const Player& player);
/// A piece that the smithy or the market may change.
Piece& pieceAtHome(Player& player, int serial);

/// A limit {"k": counter, "v": most} of a table row; a null limit is no limit.
bool withinLimit(const Player& player, const Json& limit);
void countTowards(Player& player, const Json& limit);

void addPresent(Player& player, const Goods& goods);

/// Gives the goods at once, whatever the capacities. A helper or collectible that is owned already becomes an item.
/// Returns what was really given.
Goods grant(const Content& content, Player& player, const Goods& goods);

/// The same, but equipment, helpers and items that do not fit arrive as a present.
Goods award(const Content& content, Player& player, const Goods& goods);

/// Worked out in single precision, as the client does.
int maxHp(const Content& content, const Mob& mob);

}  // namespace server
