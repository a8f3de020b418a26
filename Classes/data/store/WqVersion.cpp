/*
 * Compares the versions held on the device with those the server names. A local list is loaded
 * from its file, `checkNewVersions` fills in the new versions, `isLatest` then tells which entries
 * need fetching, and `updateNewVersion` marks them as held before the list is saved. The file
 * keeps only current versions, so `isLatest` says nothing useful about a loaded entry until the
 * server's list has been applied.
 */
#include "data/store/WqVersion.h"

#include <algorithm>
#include <unordered_map>

#include "frame/QvCodec.h"

// A null member gives a record with an empty name.
WqVersion::WqVersion(const Json* member) : currentVersion(member), name(member ? member->name : "") {}

void WqVersion::loadVersionFile(const std::string& fileName, std::vector<WqVersion>& list) {
    list.clear();
    const JsonDocument versions = json::parse(Qv::loadFile(fileName));
    for (const Json& member : json::items(versions.get())) list.emplace_back(&member);
}

void WqVersion::saveVersionFile(const std::string& fileName, const std::vector<WqVersion>& list) {
    if (list.empty()) return;
    ValueMap versions;
    // Keyed by name, so of two records with the same name the later one's version is written.
    for (const WqVersion& version : list) versions[version.name] = version.currentVersion.asString();
    Qv::saveFile(fileName, Qv::encodeJSON(versions));
}

bool WqVersion::isLatest() const { return currentVersion == newVersion; }

void WqVersion::checkNewVersion(std::vector<WqVersion>& list) {
    if (const auto local = std::ranges::find(list, name, &WqVersion::name); local != list.end()) {
        local->newVersion = currentVersion;
        return;
    }
    // Here this record itself changes before it is copied into the list: a server version of 7
    // becomes new version 7 and current version 0, which `isLatest` reports as outdated. The new
    // version has to be taken first, before the current one is cleared.
    newVersion = currentVersion;
    currentVersion = 0;
    list.push_back(*this);
}

void WqVersion::checkNewVersions(const Json* serverList, std::vector<WqVersion>& list,
                                 const std::function<bool(const std::string&)>& takes) {
    const std::span<const Json> members = json::items(serverList);
    // Room for all, so that the names that the index points into stay where they are.
    list.reserve(list.size() + members.size());
    // Where the first record of each name stands, as `checkNewVersion` finds it.
    std::unordered_map<std::string_view, std::size_t> positions;
    for (std::size_t position = 0; position < list.size(); ++position)
        positions.try_emplace(list[position].name, position);

    for (const Json& member : members) {
        if (takes && !takes(member.name)) continue;
        WqVersion server(&member);
        if (const auto local = positions.find(member.name); local != positions.end()) {
            // Only the new version changes; the current one still tells what the device holds.
            list[local->second].newVersion = server.currentVersion;
            continue;
        }
        server.newVersion = server.currentVersion;
        server.currentVersion = 0;
        list.push_back(std::move(server));
        // The name is taken from the stored record, because `server` has been moved from and the
        // index keeps only a view. With this entry, a name that the server repeats updates the
        // added record instead of adding another.
        positions.emplace(list.back().name, list.size() - 1);
    }
}

void WqVersion::updateNewVersion(std::vector<WqVersion>& list) const {
    const auto local = std::ranges::find(list, name, &WqVersion::name);
    // Takes the new version from this record, not from the list's entry, so it must be the version
    // that was actually fetched.
    if (local != list.end()) local->currentVersion = newVersion;
}
