#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include <fmt/format.h>

namespace eng::files {

namespace fs = std::filesystem;

namespace {

struct Roots {
    std::string bundle = "./";
    std::string writable = "./";
    std::vector<std::string> searchPaths;
};

Roots& roots() {
    static Roots instance;
    return instance;
}

std::string withSeparator(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool isOfKind(const std::string& path, mode_t kind) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

std::string find(const std::string& name, mode_t kind) {
    if (name.empty()) return {};
    if (name.starts_with('/')) return isOfKind(name, kind) ? name : "";
    for (const std::string& folder : roots().searchPaths) {
        std::string path = (folder.starts_with('/') ? "" : roots().bundle) + folder + name;
        if (isOfKind(path, kind)) return path;
    }
    return isOfKind(roots().bundle + name, kind) ? roots().bundle + name : "";
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Writes what the source gives to its end; false when it fails or the file cannot take it.
bool pour(int file, const Source& source) {
    while (const std::optional<std::string_view> piece = source()) {
        if (piece->empty()) return true;
        if (!writeAll(file, *piece)) return false;
    }
    return false;
}

constexpr char kDraftFolder[] = "drafts/";

std::string draftFolder() { return roots().writable + kDraftFolder; }

/// When the process started, in clock ticks since the machine did; empty when that cannot be read or the process has
/// ended, though its parent has not yet been told. With its id, it tells a process from any other that has had the id
/// before or will have it after.
std::string startOf(pid_t process) {
    // The fields from the state, which follows the parenthesised name, to the start.
    constexpr int kFieldsToStart = 20;
    constexpr std::string_view kEnded = "ZX";
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(status, line);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int read = 0; read < kFieldsToStart; ++read) {
        if (!(fields >> field)) return {};
        if (read == 0 && kEnded.find(field) != std::string_view::npos) return {};
    }
    return field;
}

/// This process's start, read once for each process: a fork has its own.
std::string ownStart() {
    static std::mutex mutex;
    static pid_t known = 0;
    static std::string start;
    const std::scoped_lock lock(mutex);
    if (known != getpid()) {
        known = getpid();
        start = startOf(known);
    }
    return start;
}

/// Drafts of what lies under the writable folder are kept in a folder of their own, where no name that the game is
/// given can reach them, and where those that an interruption leaves are found. Others lie beside their files. A
/// draft is named after the process that writes it, so that another process on the same folder leaves it alone.
std::string draftOf(const std::string& path) {
    static std::atomic<unsigned> drafted = 0;
    if (!path.starts_with(roots().writable)) return path + ".part";
    const std::string folder = draftFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    return fmt::format("{}{}.{}.{}", folder, getpid(), ++drafted, ownStart());
}

/// Whether a draft's writer is gone, or is this process, which writes nothing while it sweeps. A draft that names no
/// writer that can be told from another is taken to be left over.
bool isLeftOver(const std::string& draft) {
    const std::size_t idEnd = draft.find('.');
    const std::size_t countEnd = draft.rfind('.');
    if (idEnd == std::string::npos || idEnd == countEnd || countEnd + 1 == draft.size()) return true;
    pid_t writer = 0;
    const auto [idRead, fault] = std::from_chars(draft.data(), draft.data() + idEnd, writer);
    if (fault != std::errc() || idRead != draft.data() + idEnd || writer <= 0 || writer == getpid()) return true;
    return startOf(writer) != draft.substr(countEnd + 1);
}

}  // namespace

void setRoots(const std::string& bundlePath, const std::string& writablePath) {
    roots().bundle = withSeparator(fs::absolute(bundlePath));
    roots().writable = withSeparator(fs::absolute(writablePath));
}

const std::string& getWritablePath() { return roots().writable; }

void setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) path = withSeparator(path);
    roots().searchPaths = std::move(paths);
}

std::string normalName(const std::string& name) { return std::filesystem::path(name).lexically_normal(); }

std::string resolve(const std::string& name) { return find(name, S_IFREG); }

bool exists(const std::string& name) { return !resolve(name).empty(); }

bool directoryExists(const std::string& name) { return !find(name, S_IFDIR).empty(); }

std::optional<std::string> read(const std::string& name) {
    std::ifstream file(resolve(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<std::uintmax_t> sizeOf(const std::string& name) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(resolve(name), error);
    if (error) return std::nullopt;
    return size;
}

std::string readText(const std::string& name) { return read(name).value_or(""); }

bool write(const std::string& path, std::string_view bytes) {
    bool given = false;
    return write(path, [&]() -> std::optional<std::string_view> { return std::exchange(given, true) ? "" : bytes; });
}

bool write(const std::string& path, const Source& source) {
    const std::string draft = draftOf(path);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool flushed = pour(file, source) && fsync(file) == 0;
    if (close(file) == 0 && flushed && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

Replacement::~Replacement() { discard(); }

bool Replacement::add(const std::string& path, const Source& source,
                      const std::function<bool(std::string_view)>& accepts) {
    const std::string draft = draftOf(path);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    bool whole = pour(file, source);
    whole = close(file) == 0 && whole;
    // Read back, it is held once, at the size that was really written.
    if (whole && accepts) {
        const std::optional<std::string> written = read(draft);
        whole = written && accepts(*written);
    }
    if (!whole) {
        unlink(draft.c_str());
        return false;
    }
    // The earlier content of a path given again stays pending until the later one is whole.
    const auto [earlier, isNew] = indexOf.try_emplace(path, pending.size());
    if (isNew) {
        pending.push_back({path, draft});
    } else {
        unlink(pending[earlier->second].draft.c_str());
        pending[earlier->second].draft = draft;
    }
    return true;
}

bool Replacement::commit() {
    // With every file written before the first flush, the disk takes them in a few large writes, not one by one.
    for (const Draft& each : pending) {
        const int file = open(each.draft.c_str(), O_RDONLY | O_CLOEXEC);
        const bool flushed = file >= 0 && fsync(file) == 0;
        if (file >= 0) close(file);
        if (!flushed) {
            discard();
            placed = 0;
            return false;
        }
    }
    bool whole = true;
    placed = 0;
    indexOf.clear();
    for (const Draft& each : std::exchange(pending, {})) {
        if (whole && rename(each.draft.c_str(), each.path.c_str()) == 0) {
            ++placed;
            continue;
        }
        whole = false;
        unlink(each.draft.c_str());
    }
    return whole;
}

void Replacement::discard() {
    indexOf.clear();
    for (const Draft& each : std::exchange(pending, {})) unlink(each.draft.c_str());
}

Draft::Draft(std::string target) : path(std::move(target)), draft(draftOf(path)) {
    file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    whole = file >= 0;
}

Draft::~Draft() {
    if (file < 0) return;
    close(file);
    unlink(draft.c_str());
}

bool Draft::append(std::string_view bytes) {
    whole = whole && writeAll(file, bytes);
    return whole;
}

bool Draft::commit() {
    if (file < 0) return false;
    whole = whole && fsync(file) == 0;
    whole = close(file) == 0 && whole;
    file = -1;
    if (whole && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return whole = false;
}

namespace {

std::function<void(const std::string&)>& damageHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::function<void(const std::string&, const std::string&)>& mismatchHandler() {
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

}  // namespace

void setDamageHandler(std::function<void(const std::string& name)> handler) { damageHandler() = std::move(handler); }

void reportDamaged(const std::string& name) {
    if (damageHandler()) damageHandler()(name);
}

void setMismatchHandler(std::function<void(const std::string& name, const std::string& partner)> handler) {
    mismatchHandler() = std::move(handler);
}

void reportMismatch(const std::string& name, const std::string& partner) {
    if (mismatchHandler()) mismatchHandler()(name, partner);
}

Hold::Hold(const std::string& path) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const int opened = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (opened < 0) {
        // A file that another made may yet be read where it cannot be written, and tell whether it is held.
        const int readable = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (readable < 0) return;
        heldElsewhere = fcntl(readable, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
        close(readable);
        return;
    }
    // A lock of the open file, not of the process, so that a second hold is refused within one process as well.
    if (fcntl(opened, F_OFD_SETLK, &whole) == 0) {
        file = opened;
        return;
    }
    heldElsewhere = errno == EAGAIN || errno == EACCES;
    close(opened);
}

Hold::~Hold() {
    if (file >= 0) close(file);
}

void removeDrafts() {
    std::error_code error;
    for (const fs::directory_entry& draft : fs::directory_iterator(draftFolder(), error)) {
        std::error_code ignored;
        if (isLeftOver(draft.path().filename())) fs::remove_all(draft.path(), ignored);
    }
    // The folder stays: another process may have made it for a draft that it has yet to open.
}

bool remove(const std::string& path) { return unlink(path.c_str()) == 0; }

bool createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return isOfKind(path, S_IFDIR);
}

bool removeDirectory(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

}  // namespace eng::files
