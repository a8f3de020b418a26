/*
 * Keeps a few on/off flags for menu entries, stored locally and refreshed from a JSON file on the
 * publisher's server. init() fills them from storage, so that the getters have the last known
 * state before any answer arrives. A refresh then overwrites, in memory and in storage, just the
 * flags that the file gives properly. A failed request or a damaged file changes nothing.
 */
#include "frame/PlatformConfigsManager.h"

// As in the engine's reader: RapidJSON's empty stack adds to a null pointer.
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/document.h>
#pragma clang attribute pop

#include "engine/platform/Http.h"
#include "engine/platform/StoredSettings.h"
#include "frame/QvSettings.h"

using namespace eng;

namespace {

// Pairs the name of a flag in local storage with its key in the menu file. The position in the
// table is the flag's index, so the table and the Flag enum must change together.
struct FlagKeys {
    const char* stored;
    const char* remote;
};

/// In the order of the flags.
constexpr FlagKeys kKeys[] = {
    {"m_ButtonState_ResetCache", "reset"},
    {"m_ButtonState_RecoverCharaData", "recover"},
    {"m_ButtonState_HomePage", "home"},
    {"m_ButtonState_DiscordPage", "discord"},
};

}  // namespace

void PlatformConfigsManager::init() {
    for (int flag = 0; flag < FlagCount; ++flag) flags[flag] = readValueForKey(kKeys[flag].stored);
}

std::string PlatformConfigsManager::getUrl() { return QvSettings::get().address.publisher + "/quenthal/menu.json"; }

void PlatformConfigsManager::refreshWithHttp() {
    HttpRequest request;
    request.url = getUrl();
    request.answerLimit = QvSettings::get().limits.answerMiB * QvSettings::kBytesInMiB;
    http::send(std::move(request), [](const HttpResponse& response) {
        // The integer division accepts 200 to 299: 204 / 100 is 2, while 304 / 100 is 3.
        const bool fetched = response.succeeded && response.status / 100 == 2;
        if (fetched) getInstance()->applyMenuFile(response.body);
    });
}

void PlatformConfigsManager::applyMenuFile(const std::string& text) {
    // The engine's reader cannot tell 1 from 1.0 or from a number beyond 32 bits, and ignores the case of keys.
    rapidjson::Document menu;
    // The iterative parser needs no recursion, so deeply nested input does not use up the call
    // stack.
    menu.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (menu.HasParseError() || !menu.IsObject()) return;
    for (int flag = 0; flag < FlagCount; ++flag) {
        const auto [stored, remote] = kKeys[flag];
        // A key that is absent or not an integer, such as true or 1.0, leaves its flag as it was,
        // and the loop goes on with the next.
        if (!menu.HasMember(remote) || !menu[remote].IsInt()) continue;
        // 1 switches the entry on; 0 and negative numbers switch it off.
        flags[flag] = updateValueForKey(stored, menu[remote].GetInt() > 0);
    }
}

bool PlatformConfigsManager::readValueForKey(const std::string& key) { return storedsettings::getBool(key); }

bool PlatformConfigsManager::updateValueForKey(const std::string& key, bool value) {
    storedsettings::setBool(key, value);
    return value;
}
