#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// Seconds since the epoch.
using Time = int64_t;

constexpr Time kMinute = 60;
constexpr Time kHour = 60 * kMinute;
constexpr Time kDay = 24 * kHour;

/// The local date as the number YYYYMMDD; the client's days change at local midnight too.
int dateOf(Time time);

/// The last minute of a YYYYMMDD date, as the screens show it.
std::string endText(int date);

/// The machine's time, unless a test has taken it over.
class Clock {
public:
    Time now() const;

    /// Whether a request's nonce is near enough. A nonce is the client's time cut to 32 bits, so it stands for the time
    /// nearest to the clock that has those bits, which a following clock takes as its time.
    bool admit(std::uint32_t nonce);

    void follow(bool enabled);
    /// Follows from this time on, as if a request had brought it.
    void set(Time time);
    /// Puts the game's time ahead of the clients' without refusing them.
    void advance(Time seconds) { lead += seconds; }
    /// Makes the clients' clocks count as wrong by this much.
    void setSkew(Time seconds) { skew = seconds; }

private:
    Time clientTime() const;

    std::optional<Time> followed;
    Time lead = 0;
    Time skew = 0;
};

}  // namespace server
