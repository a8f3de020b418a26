#include "data/store/WqVersion.h"

#include <algorithm>

#include "frame/QvCodec.h"

WqVersion::WqVersion(const Json* member) : currentVersion(member), name(member ? member->name : "") {}

void WqVersion::loadVersionFile(const std::string& fileName, std::vector<WqVersion>& list) {
    list.clear();
    const JsonDocument versions = json::parse(Qv::loadFile(fileName));
    for (const Json& member : json::items(versions.get())) list.emplace_back(&member);
}

void WqVersion::saveVersionFile(const std::string& fileName, const std::vector<WqVersion>& list) {
    if (list.empty()) return;
    ValueMap versions;
    for (const WqVersion& version : list) versions[version.name] = version.currentVersion.asString();
    Qv::saveFile(fileName, Qv::encodeJSON(versions));
}

bool WqVersion::isLatest() const { return currentVersion == newVersion; }

void WqVersion::checkNewVersion(std::vector<WqVersion>& list) {
    if (const auto local = std::ranges::find(list, name, &WqVersion::name); local != list.end()) {
        local->newVersion = currentVersion;
        return;
    }
    newVersion = currentVersion;
    currentVersion = 0;
    list.push_back(*this);
}

void WqVersion::updateNewVersion(std::vector<WqVersion>& list) const {
    const auto local = std::ranges::find(list, name, &WqVersion::name);
    if (local != list.end()) local->currentVersion = newVersion;
}
