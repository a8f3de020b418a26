/*
 * Holds integers and texts as the XOR of the value with a mask, and converts JSON, text and real
 * numbers to int on the way in. Each set draws a new mask from one generator shared by both
 * classes, and a read applies the same mask again to undo it.
 */
#include "frame/QvInt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include "engine/core/Json.h"
#include "engine/core/Value.h"

namespace {

using Limits = std::numeric_limits<int>;

/// Xorshift, which never reaches 0 from another value.
std::uint32_t advance(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Masks do not come from the game's random numbers, which would then depend on how often values are copied.
std::uint32_t nextMask() {
    // Setting the lowest bit keeps the start value from being 0, where advance would stay for
    // good.
    static std::uint32_t state = std::random_device()() | 1;
    return advance(state);
}

// The seed comes by value, so a second run with the same seed repeats the byte stream and restores
// the text.
std::string applyMask(std::string_view text, std::uint32_t seed) {
    std::string result(text);
    for (char& byte : result) byte = static_cast<char>(byte ^ advance(seed));
    return result;
}

}  // namespace

std::string QvInt::asString() const { return std::to_string(get()); }

eng::Value QvInt::asValue() const { return get(); }

int QvInt::operator++(int) {
    const int before = get();
    ++*this;
    return before;
}

int QvInt::operator--(int) {
    const int before = get();
    --*this;
    return before;
}

int QvInt::JtoI(const eng::Json* item) {
    if (!item) return 0;
    return item->type == eng::Json::Type::String ? parse(item->stringValue) : item->intValue;
}

int QvInt::JtoI(const eng::Json* item, std::string_view name) { return JtoI(eng::json::member(item, name)); }

int QvInt::parse(const std::string& text) {
    // On overflow strtoll stops at its own limits, so the clamp works for digits of any length:
    // "3000000000" gives 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

int QvInt::truncate(double value) {
    // NaN is sorted out first, since clamp would let it through to a cast that is undefined for
    // it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QvInt& QvInt::set(int value) {
    mask = nextMask();
    masked = static_cast<std::uint32_t>(value) ^ mask;
    return *this;
}

int QvInt::take() {
    const int value = get();
    set(0);
    return value;
}

void QvMaskedText::set(std::string_view text) {
    seed = nextMask();
    masked = applyMask(text, seed);
}

std::string QvMaskedText::get() const { return applyMask(masked, seed); }
