/*
 * Keeps flags in one property list, which is read anew on each call, with nothing cached. Setting
 * a flag rewrites the whole file with the other keys retained, and a failed write is only logged.
 */
#include "engine/platform/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace eng::storedsettings {

namespace {

std::string filePath() { return files::getWritablePath() + "stored-settings.plist"; }

}  // namespace

bool getBool(const std::string& key, bool fallback) {
    const ValueMap values = files::readValueMap(filePath());
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second.asBool();
}

void setBool(const std::string& key, bool value) {
    ValueMap values = files::readValueMap(filePath());
    values[key] = value;
    if (!files::writeValueMap(filePath(), values)) logging::warning("Cannot write " + filePath());
}

}  // namespace eng::storedsettings
