/*
 * Works out local dates and keeps a clock that runs with the machine until it follows requests,
 * when it stands still between nonces.
 */
#include "server/base/Clock.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace server {

int dateOf(Time time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give 20240105.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

std::string endText(int date) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%d年%02d月%02d日 23時59分", date / 10000, date / 100 % 100,
                  date % 100);
    return buffer.data();
}

Time Clock::now() const { return clientTime() + lead; }

bool Clock::admit(std::uint32_t nonce) {
    constexpr Time kTolerance = 5 * kMinute;
    // The difference modulo 2^32, as a signed number: a device's clock goes on past 2038 though its nonce wraps.
    const auto offset = [nonce](Time time) -> Time {
        return static_cast<std::int32_t>(nonce - static_cast<std::uint32_t>(time));
    };
    // With the clock at 2^32 + 10, the nonce 2^32 - 6 moves it back by 16. The check below then
    // measures only the skew.
    if (followed) *followed += offset(*followed);
    return std::abs(offset(clientTime() + skew)) <= kTolerance;
}

void Clock::follow(bool enabled) { followed = enabled ? std::optional(clientTime()) : std::nullopt; }

void Clock::set(Time time) { followed = time; }

Time Clock::clientTime() const { return followed.value_or(std::time(nullptr)); }

}  // namespace server
