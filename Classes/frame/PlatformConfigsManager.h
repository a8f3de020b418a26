#pragma once

#include <array>
#include <string>

#include "frame/TSingleton.h"

/// The four menu entries that the publisher switches on and off. The last known state is kept across restarts.
class PlatformConfigsManager : public TSingleton<PlatformConfigsManager> {
public:
    /// Reads the stored flags.
    void init();
    /// Fetches the publisher's menu file; the flags change when it arrives.
    void refreshWithHttp();
    static std::string getUrl();

    bool getButtonState_ResetCache() const { return flags[ResetCache]; }
    bool getButtonState_RecoverCharaData() const { return flags[RecoverCharaData]; }
    bool getButtonState_HomePage() const { return flags[HomePage]; }
    bool getButtonState_DiscordPage() const { return flags[DiscordPage]; }

    static bool readValueForKey(const std::string& key);
    /// Gives the value back.
    static bool updateValueForKey(const std::string& key, bool value);

private:
    enum Flag { ResetCache, RecoverCharaData, HomePage, DiscordPage, FlagCount };

    void applyMenuFile(const std::string& text);

    std::array<bool, FlagCount> flags{};
};
