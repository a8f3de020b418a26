#pragma once

// What all of the game's code takes for granted.

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace eng;

/// How asynchronous work reports; see `ResultCode`.
using ResultCallback = std::function<void(int code)>;

/// Plain integers, because the server sends further codes that single screens word themselves.
namespace ResultCode {
inline constexpr int Success = 200;
inline constexpr int QuestInterrupted = 390;  ///< The quest must be restored from the server.
inline constexpr int EventEnded = 391;
inline constexpr int Failed = 400;  ///< On the device: registration, transfer, or writing a download.
inline constexpr int FileWritten = 401;
inline constexpr int ClockSkew = 405;
inline constexpr int NoResponse = 406;
inline constexpr int BadSignature = 407;
inline constexpr int ServerError = 500;
inline constexpr int Unreadable = 501;
inline constexpr int Maintenance = 502;
inline constexpr int NewPatch = 503;
inline constexpr int NewAppVersion = 504;
inline constexpr int NewData = 505;
}  // namespace ResultCode

/// The overlays that any scene may show.
namespace ZOrder {
inline constexpr int Purchase = 99;
inline constexpr int Alert = 100;
inline constexpr int WebPage = 101;
inline constexpr int Talk = 110;
inline constexpr int TouchEffect = 400;
inline constexpr int Loading = 500;
}  // namespace ZOrder

namespace Tag {
inline constexpr int None = Node::kNoTag;
inline constexpr int SystemAlert = 100;  ///< The result-code and day-change alerts.
inline constexpr int Loading = 500;
}  // namespace Tag
