#include "net/ResourceFiles.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/platform/Files.h"
#include "frame/Qv.h"

namespace resourceFiles {
namespace {

constexpr std::size_t kMaxEntryName = 135;
constexpr std::size_t kChunkSize = 64 * 1024;

struct Entry {
    std::string name;
    std::string bytes;
};

/// The archive's current entry; nothing when it is short or fails its checksum.
std::optional<Entry> readEntry(unzFile archive) {
    unz_file_info info{};
    std::array<char, kMaxEntryName + 1> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    if (info.size_filename > kMaxEntryName || unzOpenCurrentFile(archive) != UNZ_OK) return {};

    Entry entry{std::string(name.data(), info.size_filename), {}};
    std::ranges::replace(entry.name, ':', '/');
    // Grows with what really arrives: the size that the entry claims may be anything.
    std::array<char, kChunkSize> chunk;
    int read = 0;
    while ((read = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0) entry.bytes.append(chunk.data(), read);

    const bool intact = unzCloseCurrentFile(archive) == UNZ_OK;
    if (read < 0 || !intact || entry.bytes.size() != info.uncompressed_size) return {};
    return entry;
}

}  // namespace

bool isSafeName(const std::string& name) {
    const bool climbs = ("/" + name + "/").find("/../") != std::string::npos;
    return !name.empty() && name.front() != '/' && !climbs && name.find('\0') == std::string::npos;
}

std::string pathOf(const std::string& name) { return Qv::getResoucePath() + name; }

bool unpack(const std::string& archiveName, const std::function<void()>& onWritten) {
    if (!isSafeName(archiveName)) return false;
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(pathOf(archiveName).c_str()), unzClose);
    unz_global_info contents{};
    if (!archive || unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK) return false;

    for (uLong index = 0; index < contents.number_entry; ++index) {
        if ((index == 0 ? unzGoToFirstFile : unzGoToNextFile)(archive.get()) != UNZ_OK) return false;
        const std::optional<Entry> entry = readEntry(archive.get());
        if (!entry) return false;
        if (!isSafeName(entry->name)) continue;
        if (!files::write(pathOf(entry->name), entry->bytes)) return false;
        onWritten();
    }
    return true;
}

}  // namespace resourceFiles
