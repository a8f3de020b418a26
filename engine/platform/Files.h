#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

/// File access. A *name* is absolute or is looked up along the search paths, afresh each time; a *path* is absolute.
namespace eng::files {

/// Set by the host before launch: the folder that holds the bundled "data" folder, and the folder for saved state.
void setRoots(const std::string& bundlePath, const std::string& writablePath);
/// Ends with a separator.
const std::string& getWritablePath();
/// A relative entry lies in the bundle. The bundle itself is searched last, so "data/x" resolves too.
void setSearchPaths(std::vector<std::string> paths);

/// The one normal form of a name, by which every cache knows its file: "a//b", "a/./b" and "a/c/../b" are "a/b".
std::string normalName(const std::string& name);
/// The path of the file; empty when there is none.
std::string resolve(const std::string& name);
bool exists(const std::string& name);
bool directoryExists(const std::string& name);
/// All bytes of the file; nothing when it cannot be read. Logs nothing.
std::optional<std::string> read(const std::string& name);
/// The bytes that the file holds, known without reading it; nothing when there is no such file.
std::optional<std::uintmax_t> sizeOf(const std::string& name);
/// As `read`, with an empty text for a file that cannot be read.
std::string readText(const std::string& name);

/// Writes a draft, flushes it and renames it into place: after a failure or an interruption the old content is still
/// there.
bool write(const std::string& path, std::string_view bytes);
/// Gives the next bytes to write: empty at the end, nothing for a failure.
using Source = std::function<std::optional<std::string_view>()>;
/// As `write`, with the bytes that `source` gives one piece after another, so that they need not be held at once.
bool write(const std::string& path, const Source& source);
/// Files replaced together, each as `write` replaces one, but in another order, which costs the disk far less than a
/// flush between writes: every file is written in full as a draft, then all are flushed, and only then renamed
/// into place. After a failure or an interruption, each file holds either its old content or the whole of its new one.
class Replacement {
public:
    Replacement() = default;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    /// Leaves no draft behind.
    ~Replacement();

    /// Writes the file's new content as a draft. False when it cannot be written whole, or when `accepts`, given the
    /// whole draft read back, refuses it; nothing of it is left then. A path given again takes the later content once
    /// that is whole, and keeps the earlier one otherwise.
    bool add(const std::string& path, const Source& source,
             const std::function<bool(std::string_view)>& accepts = nullptr);
    /// Flushes what was added and puts each file in its place. False when a flush fails, which puts none there, or
    /// when a file cannot be put there. Either way nothing is pending afterwards.
    bool commit();
    /// How many files the last commit put in place: after a failure, those before the first that could not be.
    std::size_t lastPlaced() const { return placed; }

private:
    void discard();

    struct Draft {
        std::string path;
        std::string draft;
    };
    std::vector<Draft> pending;  ///< In the order added, each path once.
    std::unordered_map<std::string, std::size_t> indexOf;
    std::size_t placed = 0;
};
/// A file written piece by piece as its bytes come, for a writer that cannot wait for them: it takes the place of
/// what was there only once it is whole and flushed. Dropped without a commit, it leaves nothing behind.
class Draft {
public:
    explicit Draft(std::string path);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    /// False once a piece could not be written.
    bool append(std::string_view bytes);
    /// Flushes and puts the file in place; false, leaving nothing, when it cannot or a piece failed.
    bool commit();

private:
    std::string path;
    std::string draft;
    int file = -1;
    bool whole = true;
};
/// A hold on a file that no other process can have at the same time, for work that two processes on the same folder
/// must not do at once. It ends with the hold, or with the process however that ends, so a process that is killed
/// never leaves it held.
class Hold {
public:
    /// Held when no other process holds the file; the file is made when missing.
    explicit Hold(const std::string& path);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
    bool isHeld() const { return file >= 0; }
    /// Whether another hold has the file. Neither this nor held when the file cannot be made, opened or locked at all,
    /// as on a full disk or in a folder that cannot be written: waiting would then never end.
    bool isHeldElsewhere() const { return heldElsewhere; }

private:
    int file = -1;
    bool heldElsewhere = false;
};
/// Removes the drafts that an interruption left under the writable folder. Only while nothing is being written.
void removeDrafts();
bool remove(const std::string& path);
/// Makes the missing parents too.
bool createDirectory(const std::string& path);
/// Removes the folder with everything in it.
bool removeDirectory(const std::string& path);

/// Told, on the main loop, of each file that is there but does not read as what it should be, so that a copy that
/// came from elsewhere can be fetched anew.
void setDamageHandler(std::function<void(const std::string& name)> handler);
void reportDamaged(const std::string& name);
/// Told, on the main loop, of a file that reads but does not agree with another that goes with it, as an atlas whose
/// frames pass its texture: either may be the older copy.
void setMismatchHandler(std::function<void(const std::string& name, const std::string& partner)> handler);
void reportMismatch(const std::string& name, const std::string& partner);

/// What a property list may hold until `setMostPropertyListTags` says otherwise.
inline constexpr std::size_t kDefaultMostPropertyListTags = 262'144;

/// Reads an XML property list; empty when it is missing or damaged, or has more tags than a list may.
ValueMap readValueMap(const std::string& name);
ValueMap parseValueMap(std::string_view xml);
/// Start and end tags count apart, and so do declarations and comments: whatever begins with "<".
void setMostPropertyListTags(std::size_t count);
bool writeValueMap(const std::string& path, const ValueMap& map);

}  // namespace eng::files
