#pragma once

#include <functional>

#include "data/Record.h"

/// The versions of one master table or resource folder, and the files that keep them.
class WqVersion {
public:
    WqVersion() = default;
    /// From an object's member, whose value becomes the current version.
    explicit WqVersion(const Json* member);

    /// A missing or unreadable file leaves the list empty.
    static void loadVersionFile(const std::string& fileName, std::vector<WqVersion>& list);
    /// Writes the current versions. An empty list leaves the file as it is.
    static void saveVersionFile(const std::string& fileName, const std::vector<WqVersion>& list);

    bool isLatest() const;
    /// For a record of the server's list: makes its version the new version of its namesake in the local list, where
    /// it is added when there is none.
    void checkNewVersion(std::vector<WqVersion>& list);
    /// `checkNewVersion` for each member of a server's list, in order, that `takes` (each, when it is empty), with
    /// one lookup for each.
    static void checkNewVersions(const Json* serverList, std::vector<WqVersion>& list,
                                 const std::function<bool(const std::string& name)>& takes = {});
    /// Notes in the list that this record's new version is now held.
    void updateNewVersion(std::vector<WqVersion>& list) const;

    QvInt currentVersion;  ///< Held on the device; 0 for none.
    QvInt newVersion;      ///< Named by the server.
    std::string name;
};
