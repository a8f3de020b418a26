/*
 * Reads map records and room-pattern files. A pattern file is Base64 around XORed JSON; its length
 * is checked before decoding and its chips are counted after parsing, both against the limits in
 * the settings. Single patterns can also be converted into value maps.
 */
#include "data/master/QvMMap.h"

#include "data/RecordSupport.h"
#include "engine/core/Base64.h"
#include "frame/QvCodec.h"
#include "frame/QvFormat.h"
#include "frame/QvSettings.h"

bool QvMMap::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    name = records::readText(item, "n");
    return true;
}

std::string QvMMap::getPatternFileName(const std::string& patternName) {
    return Qv::MD5(Qv::format("map.pattern.%s", patternName));
}

namespace {

/// A floor makes a sprite of each chip of each room that it places: the chips bound what it costs.
bool keepsToChipLimits(const Json& patterns) {
    // Exactly at a limit still passes. The total is checked after each room, so counting stops at
    // the first room that goes over.
    const auto& limits = QvSettings::get().limits;
    std::size_t all = 0;
    for (const Json& room : json::items(&patterns)) {
        const std::size_t chips = json::items(&room, "d").size();
        all += chips;
        if (chips > static_cast<std::size_t>(limits.roomChips) || all > static_cast<std::size_t>(limits.patternChips))
            return false;
    }
    return true;
}

std::size_t mostJsonBytes() {
    return QvMMap::kMostBytesPerChip * static_cast<std::size_t>(QvSettings::get().limits.patternChips);
}

}  // namespace

// Base64 writes 4 digits for each 3 bytes, and a partial group counts as a whole one, hence the
// rounding up. With 100 chips allowed, 6400 bytes make 2134 groups, or 8536 digits.
std::size_t QvMMap::mostPatternFileBytes() {
    constexpr std::size_t kBytesPerGroup = 3;
    constexpr std::size_t kDigitsPerGroup = 4;
    return (mostJsonBytes() + kBytesPerGroup - 1) / kBytesPerGroup * kDigitsPerGroup;
}

JsonDocument QvMMap::readPatterns(std::string_view text) {
    // Weighed before anything is decoded.
    if (text.size() > mostPatternFileBytes() || base64::decodedSize(text) > mostJsonBytes()) return nullptr;
    // The order matters: Base64 first, then the XOR with the room key, and only then is it JSON.
    JsonDocument patterns = json::parse(Qv::XOR(Qv::base64decode(text), QvSettings::get().asset.roomKey));
    // hasChildren goes first, so patterns is dereferenced only when it holds rooms.
    return hasChildren(patterns.get()) && keepsToChipLimits(*patterns) ? std::move(patterns) : nullptr;
}

ValueMap QvMMap::convertMapPattern(const Json* pattern) {
    // "d" is a string that itself holds JSON, so it takes a second parse.
    const JsonDocument document = json::parse(json::getString(pattern, "d"));
    ValueVector chips;
    for (const Json& chip : json::items(document.get())) {
        // Shorter chips are dropped without failing the pattern; longer ones keep all their
        // numbers.
        if (chip.children.size() < 3) continue;
        ValueVector numbers;
        for (const Json& number : chip.children) numbers.emplace_back(number.intValue);
        chips.emplace_back(std::move(numbers));
    }
    return {{"x", json::getInt(pattern, "x")},
            {"i", json::getInt(pattern, "i")},
            {"t", json::getInt(pattern, "t")},
            {"d", std::move(chips)}};
}
