#pragma once

#include <utility>

#include "server/base/Json.h"

namespace server {

/// Values of "stat". The 300s, 401 and 410 mean something different to each endpoint.
namespace status {
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kClockOff = 405;
constexpr int kAgainstRules = 409;
constexpr int kServerError = 500;

constexpr int kUnknownAccount = 301;
constexpr int kGreetedTwice = 301;
constexpr int kFriendshipChanged = 301;
constexpr int kFriendListFull = 302;
constexpr int kUnknownPlayer = 301;
constexpr int kMissionClaimed = 301;
constexpr int kMissionUnfinished = 302;
constexpr int kPresentExpired = 301;
constexpr int kListingWithdrawn = 201;
constexpr int kListingGone = 301;
constexpr int kOwnListing = 302;
constexpr int kTooManyListings = 302;
constexpr int kStockShort = 304;
constexpr int kDrawLimit = 302;
constexpr int kSaleOver = 401;
constexpr int kTradeOver = 304;
constexpr int kAlreadyCredited = 410;
constexpr int kRescuedMeanwhile = 301;
constexpr int kNoMoreRescues = 302;
constexpr int kRescueOver = 310;
constexpr int kStillWaiting = 311;
constexpr int kUnknownRun = 390;
constexpr int kEventOver = 391;
}  // namespace status

/// Thrown by a rule. The request's transaction is rolled back, and the client gets the code with the payload.
struct Refusal {
    int code;
    Json payload = Json::object();
};

inline void require(bool condition, int code = status::kAgainstRules) {
    if (!condition) throw Refusal{code};
}

}  // namespace server
