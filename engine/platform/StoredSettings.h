#pragma once

#include <string>

/// Flags kept across restarts, in the writable folder.
namespace eng::storedsettings {

bool getBool(const std::string& key, bool fallback = false);
void setBool(const std::string& key, bool value);

}  // namespace eng::storedsettings
