#include "data/master/QvMMap.h"

#include "frame/QvCodec.h"
#include "frame/QvFormat.h"
#include "frame/QvSettings.h"

bool QvMMap::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    name = json::getString(item, "n");
    return true;
}

std::string QvMMap::getPatternFileName(const std::string& patternName) {
    return Qv::MD5(Qv::format("map.pattern.%s", patternName));
}

JsonDocument QvMMap::readPatterns(std::string_view text) {
    JsonDocument patterns = json::parse(Qv::XOR(Qv::base64decode(text), QvSettings::get().asset.roomKey));
    return hasChildren(patterns.get()) ? std::move(patterns) : nullptr;
}

ValueMap QvMMap::convertMapPattern(const Json* pattern) {
    const JsonDocument document = json::parse(json::getString(pattern, "d"));
    ValueVector chips;
    for (const Json& chip : json::items(document.get())) {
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
