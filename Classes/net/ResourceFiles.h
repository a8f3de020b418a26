#pragma once

// How what comes from the server is put into the resource path. For Classes/net only.

#include <functional>
#include <string>

namespace resourceFiles {

/// Whether the name stays inside the resource path.
bool isSafeName(const std::string& name);
/// Whether the name is that of a file in one of the resource folders. What the server sends is put nowhere else, so
/// that it never replaces what the game keeps beside them: the encrypted local files, the stored settings, the levels.
bool isResourceFile(const std::string& name);
std::string pathOf(const std::string& name);

/// Writes the entries of a zip archive, whose names have ":" for "/", and tells `onWritten` of each. Entries that are
/// not resource files are passed over. Stops, giving false, at the first that cannot be read or written whole, or that
/// would pass the limit of an entry or of the package.
bool unpack(const std::string& archiveName, const std::function<void()>& onWritten);

}  // namespace resourceFiles
