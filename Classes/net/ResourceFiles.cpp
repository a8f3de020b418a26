#include "net/ResourceFiles.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/platform/Files.h"
#include "frame/Qv.h"
#include "frame/QvSettings.h"
#include "net/QvResouce.h"

namespace resourceFiles {
namespace {

constexpr std::size_t kMaxEntryName = 135;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::uint64_t kBytesInMiB = 1024 * 1024;

/// What an archive may still write, in bytes.
struct Allowance {
    std::uint64_t entry;
    std::uint64_t package;
};

/// The name of the archive's current entry, with "/" for ":"; nothing when it cannot be read or is too long.
std::optional<std::string> entryName(unzFile archive, unz_file_info& info) {
    std::array<char, kMaxEntryName + 1> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    if (info.size_filename > kMaxEntryName) return {};
    std::string text(name.data(), info.size_filename);
    std::ranges::replace(text, ':', '/');
    return text;
}

/// Makes the entry of that index current, the first time with index 0 and then one after another; gives its name.
std::optional<std::string> goToEntry(unzFile archive, uLong index, unz_file_info& info) {
    if ((index == 0 ? unzGoToFirstFile : unzGoToNextFile)(archive) != UNZ_OK) return {};
    return entryName(archive, info);
}

/// Streams the current entry into its file, counting what really arrives: the size that the entry claims may be
/// anything, and several entries of the directory may share the same bytes. False when it is short, fails its checksum
/// or passes a limit; nothing of it is left then.
bool writeEntry(unzFile archive, const std::string& name, const unz_file_info& info, Allowance& allowance,
                files::Replacement& files) {
    if (info.uncompressed_size > std::min(allowance.entry, allowance.package)) return false;
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    const std::uint64_t most = info.uncompressed_size;

    std::array<char, kChunkSize> chunk;
    std::uint64_t written = 0;
    bool open = true;
    const auto nextPiece = [&]() -> std::optional<std::string_view> {
        const int read = unzReadCurrentFile(archive, chunk.data(), chunk.size());
        if (read > 0) {
            written += read;
            if (written > most) return std::nullopt;
            return std::string_view(chunk.data(), read);
        }
        open = false;
        const bool intact = unzCloseCurrentFile(archive) == UNZ_OK;
        if (read < 0 || !intact || written != info.uncompressed_size) return std::nullopt;
        return "";
    };
    const bool whole = files.add(pathOf(name), nextPiece);
    if (open) unzCloseCurrentFile(archive);
    allowance.package -= std::min(written, allowance.package);
    return whole;
}

/// Whether the library reads the entry as it is meant: it would hand over the bytes of any other method, and of an
/// encrypted entry, as they are stored.
bool isReadable(const unz_file_info& info) {
    constexpr uLong kEncrypted = 1;
    return (info.flag & kEncrypted) == 0 && (info.compression_method == 0 || info.compression_method == Z_DEFLATED);
}

}  // namespace

bool isSafeName(const std::string& name) {
    const bool climbs = ("/" + name + "/").find("/../") != std::string::npos;
    return !name.empty() && name.front() != '/' && !climbs && name.find('\0') == std::string::npos;
}

bool isResourceFile(const std::string& name) {
    const auto holds = [&](const std::string& folder) {
        return name.size() > folder.size() + 1 && name.starts_with(folder + "/");
    };
    const std::vector<std::string> folders = QvResouce::getResouceDirectory();
    return isSafeName(name) && !name.ends_with('/') && std::ranges::any_of(folders, holds);
}

std::string pathOf(const std::string& name) { return Qv::getResoucePath() + name; }

bool unpack(const std::string& archiveName, const std::function<void()>& onWritten) {
    if (!isSafeName(archiveName)) return false;
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(pathOf(archiveName).c_str()), unzClose);
    unz_global_info contents{};
    if (!archive || unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK) return false;

    const auto& limits = QvSettings::get().limits;
    if (contents.number_entry > limits.packageEntries) return false;
    Allowance allowance{limits.packageEntryMiB * kBytesInMiB, limits.packageMiB * kBytesInMiB};

    // The entries are flushed once all are written, and are in place only then. Those before a damaged one are kept.
    files::Replacement written;
    int count = 0;
    bool whole = true;
    for (uLong index = 0; index < contents.number_entry; ++index) {
        unz_file_info info{};
        const std::optional<std::string> name = goToEntry(archive.get(), index, info);
        whole = name && isReadable(info);
        if (!whole) break;
        // Passed over too: a folder, which archivers list as an entry of its own, and which the game makes itself.
        if (!isResourceFile(*name)) continue;
        whole = writeEntry(archive.get(), *name, info, allowance, written);
        if (!whole) break;
        ++count;
    }
    if (!written.commit()) return false;
    for (int entry = 0; entry < count; ++entry) onWritten();
    return whole;
}

}  // namespace resourceFiles
