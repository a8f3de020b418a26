#include "net/ResourceFiles.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <regex>
#include <unordered_set>

#include "data/master/QvMMap.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"
#include "net/QvResouce.h"

namespace resourceFiles {
namespace {

constexpr std::size_t kMaxEntryName = 135;
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::uint64_t kBytesInMiB = 1024 * 1024;
constexpr char kPackageFolder[] = "tmp/";

/// What an archive may still write, and what its pictures may still decode to, in bytes.
struct Allowance {
    std::uint64_t entry;
    std::uint64_t package;
    std::uint64_t decoded;
};

using Reader = bool (*)(const std::string& name, std::string_view bytes);

// A check builds no document: the game builds it where it uses the file, and only then.
bool isJsonObject(const std::string&, std::string_view bytes) {
    const std::optional<json::Shape> shape = json::shapeOf(bytes);
    return shape && shape->type == Json::Type::Object;
}

bool isAtlas(const std::string&, std::string_view bytes) {
    const ValueMap document = files::parseValueMap(bytes);
    const auto frames = document.find("frames");
    if (frames == document.end() || frames->second.getType() != Value::Type::Map) return false;
    // Whether a frame lies within its texture is known only where both are read: the texture may come later.
    constexpr float kAnySize = std::numeric_limits<float>::infinity();
    const auto reads = [](const auto& frame) {
        return frame.second.getType() == Value::Type::String &&
               frames::readFrame(frame.second.asString(), Size(kAnySize, kAnySize)).has_value();
    };
    return std::ranges::all_of(frames->second.asMap(), reads);
}

bool isTalk(const std::string&, std::string_view bytes) {
    return Qv::isScrambledJSON(bytes, QvSettings::get().asset.talkKey);
}

bool isRoomPatterns(const std::string&, std::string_view bytes) { return QvMMap::readPatterns(bytes) != nullptr; }

/// Decoded whole as it is played, so that what is kept plays, silence included, and what the player would refuse is
/// never kept.
bool isSound(const std::string&, std::string_view bytes) {
    return audio::decodes(bytes, std::chrono::seconds(QvSettings::get().limits.soundSeconds));
}

/// The kinds of file that the game reads, by name, and the reader of each. A file of any other kind is kept unread.
/// Of a file that names others (an atlas its texture, animation data its pictures) only its own bytes are read: the
/// others are files of their own, and may come later.
struct Kind {
    std::regex name;
    Reader reads;
    /// Its reader decodes pixels, which cost many times the file's bytes.
    bool isPicture = false;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {std::regex(R"(.*\.(pvr\.ccz|png))"), textures::decodes, true},
        {std::regex(R"(.*\.plist)"), isAtlas},
        {std::regex(R"(.*\.(qvs|ssbp|fnt))"), isJsonObject},
        {std::regex(R"(.*\.qvt)"), isTalk},
        {std::regex(R"(.*\.ogg)"), isSound},
        {std::regex(R"(011/[^/]+)"), isRoomPatterns},
        {std::regex(R"(200/s\d{3})"), isJsonObject},
    };
    return table;
}

const Kind* kindOf(const std::string& name) {
    const std::string file = normalName(name);
    const auto matches = [&file](const Kind& kind) { return std::regex_match(file, kind.name); };
    const auto found = std::ranges::find_if(kinds(), matches);
    return found == kinds().end() ? nullptr : &*found;
}

/// Weighs a picture by its header before it is decoded, and takes what it decodes to from the package's allowance.
/// False, taking nothing, for one that cannot be a texture or would pass the allowance.
bool takeDecoding(const std::string& name, std::string_view bytes, Allowance& allowance) {
    constexpr std::uint64_t kBytesInPixel = 4;
    const std::optional<Size> size = textures::measure(name, bytes);
    if (!size) return false;
    const auto decoded =
        static_cast<std::uint64_t>(size->width) * static_cast<std::uint64_t>(size->height) * kBytesInPixel;
    if (decoded > allowance.decoded) return false;
    allowance.decoded -= decoded;
    return true;
}

bool isResourceFolder(const std::string& name) {
    return std::ranges::count(QvResouce::getResouceDirectory(), normalName(name)) > 0;
}

/// Whether an entry, other than a folder as archivers list one, names a folder of the resource path, whose place no
/// file can take.
bool namesFolder(const std::string& name) {
    if (name.ends_with('/') || !isSafeName(name)) return false;
    std::string folder = normalName(name);
    if (folder.ends_with('/')) folder.pop_back();
    return isResourceFolder(folder) || (isResourceFile(folder) && files::directoryExists(pathOf(folder)));
}

bool isWherePackagesAreKept(const std::string& name, const std::vector<std::string>& packages) {
    const std::string file = normalName(name);
    const auto isPackage = [&file](const std::string& package) { return normalName(package) == file; };
    return file.starts_with(kPackageFolder) || std::ranges::any_of(packages, isPackage);
}

/// The name of the archive's current entry as it stands in the directory; nothing when it cannot be read or is too
/// long.
std::optional<std::string> entryName(unzFile archive, unz_file_info& info) {
    std::array<char, kMaxEntryName + 1> name{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    if (info.size_filename > kMaxEntryName) return {};
    return std::string(name.data(), info.size_filename);
}

/// Makes the entry of that index current, the first time with index 0 and then one after another; gives its name.
std::optional<std::string> goToEntry(unzFile archive, uLong index, unz_file_info& info) {
    if ((index == 0 ? unzGoToFirstFile : unzGoToNextFile)(archive) != UNZ_OK) return {};
    return entryName(archive, info);
}

/// Whether the open entry's own header names it as the directory does: the library checks only that the two names
/// are as long.
bool headerAgrees(unzFile archive, std::istream& bytes, const std::string& listedName) {
    const ZPOS64_T start = unzGetCurrentFileZStreamPos64(archive);
    const int extra = unzGetLocalExtrafield(archive, nullptr, 0);
    if (extra < 0 || start < extra + listedName.size()) return false;
    std::string ownName(listedName.size(), '\0');
    bytes.clear();
    bytes.seekg(static_cast<std::streamoff>(start - extra - listedName.size()));
    return bytes.read(ownName.data(), std::ssize(ownName)) && ownName == listedName;
}

/// Streams the current entry into its file, counting what really arrives: the size that the entry claims may be
/// anything, and several entries of the directory may share the same bytes. False when it is short, fails its checksum
/// or its reader, or passes a limit; nothing of it is left then. An entry of a kind that is read is held whole once it
/// has been written, as its reader will hold it.
bool writeEntry(unzFile archive, std::istream& archiveBytes, const std::string& listedName, const std::string& name,
                const unz_file_info& info, Allowance& allowance, files::Replacement& files) {
    if (info.uncompressed_size > std::min(allowance.entry, allowance.package)) return false;
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    if (!headerAgrees(archive, archiveBytes, listedName)) {
        unzCloseCurrentFile(archive);
        return false;
    }
    const std::uint64_t most = info.uncompressed_size;
    const Kind* kind = kindOf(name);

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
    const auto readsAsItsKind = [&](std::string_view bytes) {
        return (!kind->isPicture || takeDecoding(name, bytes, allowance)) && kind->reads(name, bytes);
    };
    const bool whole =
        files.add(pathOf(name), nextPiece, kind ? readsAsItsKind : std::function<bool(std::string_view)>());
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

std::string normalName(const std::string& name) { return files::normalName(name); }

bool isResourceFile(const std::string& name) {
    if (!isSafeName(name)) return false;
    const std::string file = normalName(name);
    const auto holds = [&](const std::string& folder) {
        return file.size() > folder.size() + 1 && file.starts_with(folder + "/");
    };
    const std::vector<std::string> folders = QvResouce::getResouceDirectory();
    return !file.ends_with('/') && !isResourceFolder(file) && std::ranges::any_of(folders, holds);
}

bool isPackageName(const std::string& name) {
    return isResourceFile(name) && normalName(name).starts_with(kPackageFolder);
}

std::string pathOf(const std::string& name) { return Qv::getResoucePath() + normalName(name); }

bool isReadBeforeKept(const std::string& name) { return kindOf(name) != nullptr; }

bool reads(const std::string& name, std::string_view bytes) {
    const Kind* kind = kindOf(name);
    return !kind || kind->reads(name, bytes);
}

bool makeFoldersFor(const std::string& name) {
    return files::createDirectory(pathOf(std::filesystem::path(normalName(name)).parent_path()));
}

bool unpack(const std::string& archiveName, const std::vector<std::string>& packages,
            const std::function<void(const std::string& name)>& onWritten) {
    if (!isPackageName(archiveName)) return false;
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(pathOf(archiveName).c_str()), unzClose);
    unz_global_info contents{};
    if (!archive || unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK) return false;
    std::ifstream archiveBytes(pathOf(archiveName), std::ios::binary);

    const auto& limits = QvSettings::get().limits;
    if (contents.number_entry > limits.packageEntries) return false;
    Allowance allowance{limits.packageEntryMiB * kBytesInMiB, limits.packageMiB * kBytesInMiB,
                        limits.packageDecodedMiB * kBytesInMiB};

    // The entries are flushed once all are written, and are in place only then. Those before a damaged one are kept.
    files::Replacement drafts;
    std::unordered_set<std::string> named;
    // In the order in which they were added, which is that in which they are put in place.
    std::vector<std::string> written;
    bool whole = true;
    for (uLong index = 0; index < contents.number_entry; ++index) {
        unz_file_info info{};
        const std::optional<std::string> listedName = goToEntry(archive.get(), index, info);
        whole = listedName && isReadable(info);
        if (!whole) break;
        std::string name = *listedName;
        std::ranges::replace(name, ':', '/');
        // It could not be put in place, and nothing may be placed before that is known.
        whole = !namesFolder(name);
        if (!whole) break;
        // Passed over too: a folder, which archivers list as an entry of its own, and which is made for the files in
        // it.
        if (!isResourceFile(name) || isWherePackagesAreKept(name, packages)) continue;
        whole = named.insert(normalName(name)).second && makeFoldersFor(name) &&
                writeEntry(archive.get(), archiveBytes, *listedName, name, info, allowance, drafts);
        if (!whole) break;
        written.push_back(normalName(name));
    }
    whole = drafts.commit() && whole;
    for (std::size_t entry = 0; entry < drafts.lastPlaced(); ++entry) onWritten(written[entry]);
    return whole;
}

}  // namespace resourceFiles
