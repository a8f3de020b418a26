#pragma once

// How what comes from the server is put into the resource path. For Classes/net only.

#include <functional>
#include <string>

namespace resourceFiles {

/// Whether the name stays inside the resource path.
bool isSafeName(const std::string& name);
std::string pathOf(const std::string& name);

/// Writes the entries of a zip archive, whose names have ":" for "/", and tells `onWritten` of each. Entries with
/// unsafe names are passed over. Stops, giving false, at the first that cannot be read or written whole.
bool unpack(const std::string& archiveName, const std::function<void()>& onWritten);

}  // namespace resourceFiles
