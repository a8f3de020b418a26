#pragma once

// How what comes from the server is put into the resource path. For Classes/net only, and what measures it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace resourceFiles {

/// Whether the name stays inside the resource path.
bool isSafeName(const std::string& name);
/// Whether the name is that of a file in one of the resource folders. What the server sends is put nowhere else, so
/// that it never replaces what the game keeps beside them: the encrypted local files, the stored settings, the levels.
bool isResourceFile(const std::string& name);
/// The one spelling of a name: "011//a" and "011/./a" are "011/a". Kinds, folders and files are known by it.
std::string normalName(const std::string& name);
/// Whether the name is that of a package, which is kept where packages are, and nowhere else.
bool isPackageName(const std::string& name);
std::string pathOf(const std::string& name);

/// Whether the game has a reader for files of that name, which a download must then pass before it is kept.
bool isReadBeforeKept(const std::string& name);
/// Whether the reader that the game uses on files of that name takes these bytes. True for a kind it keeps unread.
bool reads(const std::string& name, std::string_view bytes);
/// Makes the folders that a resource file lies in, below its resource folder. True when they exist afterwards.
bool makeFoldersFor(const std::string& name);

/// Writes the entries of a zip archive, whose names have ":" for "/", and tells `onWritten` the name of each. Entries
/// that are not resource files, or would write where packages are kept, are passed over; `packages` are the names of
/// those. Stops, giving false, at the first that cannot be read, read as its kind or written whole, that names a file a
/// second time, or that would pass the limit of an entry or of the package.
bool unpack(const std::string& archiveName, const std::vector<std::string>& packages,
            const std::function<void(const std::string& name)>& onWritten);

}  // namespace resourceFiles
