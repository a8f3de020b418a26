#pragma once

#include "frame/QvCommon.h"

/// The codes of single endpoints, beside the common ones.
namespace ResultCode {

// Accounts.
inline constexpr int UnknownAccount = 301;
inline constexpr int WrongTransferKey = 301;
inline constexpr int TransferExpired = 302;

// Home and friends.
inline constexpr int AlreadyGreeted = 301;
inline constexpr int FriendStatusChanged = 301;
inline constexpr int FriendListFull = 302;
inline constexpr int NoSuchPlayer = 301;
inline constexpr int RewardAlreadyTaken = 301;
inline constexpr int MissionNotMet = 302;
inline constexpr int PresentExpired = 301;

// Quests and rescues.
inline constexpr int RescuedMeanwhile = 301;
inline constexpr int RescueRefused = 302;
inline constexpr int AlreadyRescued = 310;
inline constexpr int RescuePending = 311;

// Market, exchange, shrine and store.
inline constexpr int ListingWithdrawn = 201;
inline constexpr int ListingGone = 301;
inline constexpr int OwnListing = 302;
inline constexpr int ListingLimit = 302;
inline constexpr int OutOfStock = 304;
inline constexpr int TradeEnded = 304;
inline constexpr int DrawLimit = 302;
inline constexpr int SaleEnded = 401;  ///< Of an article or a gacha.
inline constexpr int AlreadyCredited = 410;

// The downloader.
inline constexpr int EntryWritten = 201;
inline constexpr int PackageDone = 401;
inline constexpr int NotOnServer = 404;

}  // namespace ResultCode
