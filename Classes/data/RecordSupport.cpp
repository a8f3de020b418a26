/*
 * Reads numbers, positions and texts out of JSON for the records, cutting several of them to fixed
 * bounds, and holds the arithmetic of levels. It also loads pictures, with a fallback for one that
 * is not there.
 */
#include "data/RecordSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Files.h"
#include "frame/QvSprite.h"

namespace records {

int readDrawnCount(const Json* item, std::string_view name) {
    constexpr int kMost = 99;
    // A count of 120 is read as 99.
    return std::min(QvInt::JtoI(item, name), kMost);
}

Vec2 readCell(const Json& x, const Json& y) {
    constexpr int kFarthest = 10000;
    return {std::clamp(x.intValue, -kFarthest, kFarthest), std::clamp(y.intValue, -kFarthest, kFarthest)};
}

Vec2 readPosition(const Json* item, std::string_view name) {
    const auto pair = json::items(item, name);
    // Any number of elements other than two gives the default position.
    return pair.size() == 2 ? readCell(pair[0], pair[1]) : Vec2();
}

std::vector<QvInt> readNumbers(const Json* item, std::string_view name) {
    std::vector<QvInt> numbers;
    for (const Json& element : json::items(item, name)) numbers.emplace_back(&element);
    return numbers;
}

void readIfPresent(QvInt& field, const Json* item, std::string_view name) {
    // An absent key leaves the field as it was, so a partial answer does not wipe known values.
    if (const Json* member = json::member(item, name)) field = member;
}

std::string readText(const Json* item, std::string_view name, std::size_t most) {
    std::string text = json::getString(item, name);
    // A character's first byte is any but a continuation byte; the parser has made sure that the text is UTF-8.
    std::size_t characters = 0;
    // Only first bytes raise the counter, so the cut falls between characters and never inside
    // one. With `most` at 3, "abcd" stops at "d", where the counter stands at 3. A shorter text
    // finds no such byte and stays whole.
    const auto end =
        std::ranges::find_if(text, [&](unsigned char byte) { return (byte & 0xC0) != 0x80 && characters++ == most; });
    text.erase(end, text.end());
    return text;
}

void readIfPresent(std::string& field, const Json* item, std::string_view name, std::size_t most) {
    if (const Json* member = json::member(item, name)) field = readText(item, name, most);
}

int truncated(float value) {
    QvInt whole;
    // NaN has no whole value to convert to, so it leaves the default of `QvInt`.
    if (!std::isnan(value)) whole = value;
    return whole;
}

int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still in 64 bits, as a plain cast would not keep a sum that is too large at
    // the limit.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int experienceAtLevel(int level, float steepness) {
    // The square is taken in 64 bits, since it would overflow an `int` from about level 46342 on.
    // With a steepness of 10, level 1 starts at 1 and level 3 at 41.
    const std::int64_t steps = std::int64_t{level} - 1;
    return truncated(steepness * static_cast<float>(steps * steps) + 1);
}

int levelAtExperience(int experience, float steepness) {
    // The way back from `experienceAtLevel`: 41 at a steepness of 10 gives about 3.02, cut to
    // level 3.
    return truncated(std::sqrt(static_cast<float>(experience) / steepness) + 1);
}

float progressPercent(int experience, int levelStart, int nextLevelStart) {
    const auto gained = static_cast<float>(std::int64_t{experience} - levelStart);
    const auto needed = static_cast<float>(std::int64_t{nextLevelStart} - levelStart);
    // Equal level starts give 0 instead of a division by zero. The result is not clamped; 150
    // between 100 and 200 gives 50.
    return needed == 0 ? 0 : gained / needed * 100;
}

std::string confined(const std::string& fileName) {
    // A name with "../" or a NUL byte is dropped whole: the result is an empty text, not a
    // shortened path.
    const bool escapes = fileName.find("../") != std::string::npos || fileName.find('\0') != std::string::npos;
    return escapes ? std::string() : fileName;
}

Sprite* imageOr(const std::string& path, const std::string& fallback) {
    // The path is tried only if its texture is loaded or its file exists. A file that exists but
    // yields no sprite leads to the fallback as well.
    Sprite* sprite = textures::find(path) || files::exists(path) ? Sprite::create(path) : nullptr;
    return sprite ? sprite : Sprite::create(fallback);
}

QvSprite* idleFigure(const std::string& baseName) {
    QvSprite* figure = QvSprite::create(baseName);
    if (figure) figure->runAnimation("idle_1", QvSprite::kEndless);
    return figure;
}

}  // namespace records
