#include "net/QvResouce.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "net/Endpoint.h"
#include "net/QvHttp.h"
#include "net/ResourceFiles.h"

using resourceFiles::isPackageName;
using resourceFiles::isResourceFile;
using resourceFiles::isSafeName;
using resourceFiles::normalName;
using resourceFiles::pathOf;

namespace {

constexpr const char* kVersionFile = "fd5bd57defda5a72823b7b42d9b64f34";
/// The files fetched again because they did not agree with their partners, each with the version that vouched for it,
/// marked until a fetch has brought them at that version.
constexpr const char* kMismatchFile = "f0786064ede76ee54721e5f9fe4bacfd";
constexpr std::string_view kToFetch = ", to fetch";
/// The files that each folder placed when it was last fetched whole, and those that the packages placed, so that the
/// boot can tell that one has gone, however it went.
constexpr const char* kPlacedFile = "9f14e6520442f9ede50a26ec18936e39";
constexpr std::string_view kPackageEndpoint = "resouce/get_package";
/// Beside the resource folders, where no download can take its place.
constexpr const char* kPackageHold = "packages.hold";
constexpr int kHttpOk = 200;

enum class PatchAction { Fetch = 1, Delete = 2 };

bool holds(const std::vector<std::string>& names, int index) { return index >= 0 && index < std::ssize(names); }

std::vector<std::string> listedNames(const api::Answer& answer) {
    std::vector<std::string> names;
    for (const Json& name : json::items(answer["l"])) {
        if (name.type == Json::Type::String) names.push_back(name.stringValue);
    }
    return names;
}

void storeVersion(QvInt QvSystemParam::*field, int version) {
    QvSystem::getInstance()->param.*field = version;
    QvSystem::getInstance()->saveParam();
}

int storeDownload(const std::string& name, const HttpResponse& response) {
    if (response.tooLarge) return ResultCode::Unreadable;
    // An HTTP 401 would read as "written".
    if (!response.succeeded || response.status == ResultCode::FileWritten) return ResultCode::NoResponse;
    if (response.status != kHttpOk) return response.status;
    if (response.saved) return ResultCode::FileWritten;
    // Once kept, a file counts as present and is not fetched again. What is there stays, as after a failed transfer.
    if (!resourceFiles::reads(name, response.body)) return ResultCode::Unreadable;
    const bool written = resourceFiles::makeFoldersFor(name) && files::write(pathOf(name), response.body);
    return written ? ResultCode::FileWritten : ResultCode::Failed;
}

/// Whether the file is one that was downloaded, not one that ships with the game.
bool isDownloaded(const std::string& file) { return isResourceFile(file) && files::resolve(file) == pathOf(file); }

/// The deepest resource folder that holds the file: "008/Png" before "008".
std::string folderOf(const std::string& file) {
    std::string folder;
    for (const std::string& each : QvResouce::getResouceDirectory()) {
        if (file.starts_with(each + "/") && each.size() > folder.size()) folder = each;
    }
    return folder;
}

/// What vouches for the files of the folder on the device: its own version, or that of the packages. Nothing when
/// that is 0: the files were forgotten since, and are to be fetched again at the next boot.
std::optional<std::string> vouchingVersionOf(const std::string& folder) {
    std::vector<WqVersion> stored;
    WqVersion::loadVersionFile(kVersionFile, stored);
    const auto own = std::ranges::find(stored, folder, &WqVersion::name);
    const bool isOwn = own != stored.end();
    const int version = isOwn ? own->currentVersion.get() : QvSystem::getInstance()->param.package.get();
    if (version == 0) return std::nullopt;
    return (isOwn ? "folder " : "packages ") + std::to_string(version);
}

/// The record of the atlases and textures fetched again: by file, the version that vouched for it.
using Refetched = std::map<std::string, std::string>;

Refetched loadRefetched() {
    Refetched refetched;
    const JsonDocument stored = json::parse(Qv::loadFile(kMismatchFile));
    for (const Json& member : json::items(stored.get())) {
        if (member.type == Json::Type::String) refetched[member.name] = member.stringValue;
    }
    return refetched;
}

void saveRefetched(const Refetched& refetched) {
    Qv::saveFile(kMismatchFile, Qv::encodeJSON(ValueMap(refetched.begin(), refetched.end())));
}

/// Takes the mark off the files that were to be fetched again at that version and have been, of those that `isFetched`
/// takes. False when there were none.
bool markFetched(const std::string& vouching, const std::function<bool(const std::string& file)>& isFetched) {
    Refetched refetched = loadRefetched();
    bool marked = false;
    for (auto& [file, version] : refetched) {
        if (version == vouching + std::string(kToFetch) && isFetched(file)) {
            version = vouching;
            marked = true;
        }
    }
    if (marked) saveRefetched(refetched);
    return marked;
}

/// The record of the files placed: by folder, and "" for those of the packages.
using Placed = std::map<std::string, std::vector<std::string>>;

Placed loadPlaced() {
    Placed placed;
    const JsonDocument stored = json::parse(Qv::loadFile(kPlacedFile));
    for (const Json& folder : json::items(stored.get())) {
        std::vector<std::string>& names = placed[folder.name];
        for (const Json& name : json::items(&folder)) {
            if (name.type == Json::Type::String && isResourceFile(name.stringValue)) names.push_back(name.stringValue);
        }
    }
    return placed;
}

void savePlaced(const Placed& placed) {
    ValueMap content;
    for (const auto& [folder, names] : placed) content[folder] = ValueVector(names.begin(), names.end());
    Qv::saveFile(kPlacedFile, Qv::encodeJSON(content));
}

/// Those of the names that lie on the device, as downloads.
std::vector<std::string> presentOf(const std::vector<std::string>& names) {
    std::vector<std::string> present;
    for (const std::string& name : names) {
        if (isResourceFile(name) && files::exists(pathOf(name))) present.push_back(normalName(name));
    }
    return present;
}

/// Removes the files of the folder that are not listed, leaving the resource folders inside it to themselves.
void removeUnlisted(const std::string& folder, const std::vector<std::string>& listed) {
    std::set<std::string> kept;
    for (const std::string& name : listed) kept.insert(resourceFiles::normalName(name));
    const std::vector<std::string> folders = QvResouce::getResouceDirectory();
    std::error_code error;
    std::vector<std::string> unlisted;
    for (auto entry = std::filesystem::recursive_directory_iterator(pathOf(folder), error);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::string name = folder + "/" + entry->path().lexically_relative(pathOf(folder)).string();
        if (entry->is_directory() && std::ranges::count(folders, name) > 0) entry.disable_recursion_pending();
        if (entry->is_regular_file() && !kept.contains(name)) unlisted.push_back(entry->path());
    }
    for (const std::string& path : unlisted) files::remove(path);
}

/// Does it to every resource folder, and gives the result for the last.
bool forEachFolder(bool (*operation)(const std::string&)) {
    bool result = false;
    for (const std::string& folder : QvResouce::getResouceDirectory()) result = operation(folder);
    return result;
}

}  // namespace

bool QvResouce::releaseAll() {
    releaseInstance();
    return true;
}

// Packages.

void QvResouce::checkPackage(const ResultCallback& callback) {
    const ValueMap params = {{"ver", QvSystem::getInstance()->param.package.get()}};
    api::call("resouce/get_list_package", params, [callback](const api::Answer& answer) {
        QvResouce* self = getInstance();
        for (const std::string& name : listedNames(answer)) self->packageList.push_back(name);
        if (answer["v"]) {
            self->offeredPackageVersion = answer.number("v");
            self->unpackedPackages.clear();
            self->placedByPackages.clear();
            self->storePackageVersionIfComplete();
        }
        callback(answer.code);
    });
}

bool QvResouce::holdPackages() {
    if (!packageHold || !packageHold->isHeld()) {
        packageHold = std::make_unique<files::Hold>(Qv::getResoucePath() + kPackageHold);
    }
    return !packageHold->isHeldElsewhere();
}

void QvResouce::releasePackages() { packageHold.reset(); }

void QvResouce::downloadPackage(int index, const ResultCallback& callback) {
    downloadFrom(packageList, index, std::string(kPackageEndpoint), callback);
}

void QvResouce::openPackage(int index, const UnpackCallback& callback) {
    if (!holds(packageList, index)) {
        callback(ResultCode::Success, 0);
        return;
    }
    const std::string name = packageList[index];
    // This game writes nothing else while it unpacks, so its drafts there are what an interruption left; another
    // game's are its own business while it runs.
    files::removeDrafts();
    struct Unpacked {
        std::vector<std::string> placed;
        bool whole = false;
    };
    auto unpacked = std::make_shared<Unpacked>();
    // Reading, checking and placing the entries take up to seconds, which would hold the frames. The report, and what
    // it holds, stay on the frame thread.
    worker::run(
        [name, packages = packageList, unpacked] {
            unpacked->whole = resourceFiles::unpack(
                name, packages, [&unpacked](const std::string& file) { unpacked->placed.push_back(file); });
        },
        [name, unpacked, callback] {
            QvResouce* self = getInstance();
            int count = 0;
            for (const std::string& file : unpacked->placed) {
                self->placedByPackages.push_back(file);
                callback(ResultCode::EntryWritten, ++count);
            }
            if (!unpacked->whole) {
                callback(ResultCode::Failed, count);
                return;
            }
            self->unpackedPackages.insert(name);
            self->storePackageVersionIfComplete();
            callback(ResultCode::PackageDone, count);
        });
}

void QvResouce::storePackageVersionIfComplete() {
    // A name that is refused would be refused at every boot, and could hold the version back for good.
    const auto isUnpacked = [this](const std::string& name) {
        return unpackedPackages.contains(name) || !isPackageName(name);
    };
    if (!offeredPackageVersion || !std::ranges::all_of(packageList, isUnpacked)) return;
    // What they placed, and brought again, is known before their version vouches for it.
    if (!packageList.empty()) {
        Placed placed = loadPlaced();
        placed[""] = presentOf(placedByPackages);
        savePlaced(placed);
        markFetched("packages " + std::to_string(*offeredPackageVersion), [](const std::string&) { return true; });
    }
    storeVersion(&QvSystemParam::package, *offeredPackageVersion);
    offeredPackageVersion.reset();
}

// Versions and lists.

void QvResouce::checkVersion(const ResultCallback& callback) {
    api::call("resouce/get_version", {}, api::applying({api::into<&QvResouce::mergeVersions>("rv")}, callback));
}

void QvResouce::mergeVersions(const Json* serverVersions) {
    if (!hasChildren(serverVersions)) return;
    WqVersion::loadVersionFile(kVersionFile, versionList);
    const std::vector<std::string> folders = getResouceDirectory();
    const auto isFolder = [&folders](const std::string& name) { return std::ranges::count(folders, name) > 0; };
    WqVersion::checkNewVersions(serverVersions, versionList, isFolder);
}

void QvResouce::updateVersion() {
    // What the folders placed is known before their versions vouch for it.
    if (!listedFolders.empty()) {
        Placed placed = loadPlaced();
        for (const auto& [folder, names] : listedFolders) placed[folder] = presentOf(names);
        savePlaced(placed);
        listedFolders.clear();
    }
    // What the stale folders brought is marked before their versions vouch for it.
    for (const WqVersion& version : versionList) {
        if (version.isLatest() || damagedFolders.contains(version.name)) continue;
        const auto isOfFolder = [&version](const std::string& file) { return folderOf(file) == version.name; };
        markFetched("folder " + std::to_string(version.newVersion.get()), isOfFolder);
    }
    for (WqVersion& version : versionList) {
        version.currentVersion = damagedFolders.contains(version.name) ? 0 : version.newVersion.get();
    }
    damagedFolders.clear();
    WqVersion::saveVersionFile(kVersionFile, versionList);
}

void QvResouce::forgetIncomplete() {
    const Placed placed = loadPlaced();
    std::vector<WqVersion> stored;
    WqVersion::loadVersionFile(kVersionFile, stored);
    bool changed = false;
    for (const auto& [folder, names] : placed) {
        if (std::ranges::all_of(names, [](const std::string& name) { return files::exists(pathOf(name)); })) continue;
        if (folder.empty()) {
            getInstance()->forgetPackages();
            continue;
        }
        for (WqVersion& version : stored) {
            if (version.name == folder && version.currentVersion.get() != 0) {
                version.currentVersion = 0;
                changed = true;
            }
        }
    }
    if (changed) WqVersion::saveVersionFile(kVersionFile, stored);
}

void QvResouce::checkList(const std::string& dir, int ver, const ResultCallback& callback, bool queueAll) {
    // Fetched whole from its list, the folder is what the server has; damage found from now on keeps it stale.
    damagedFolders.erase(dir);
    api::call("resouce/get_list", {{"dir", dir}, {"ver", ver}}, [callback, queueAll, dir](const api::Answer& answer) {
        const std::vector<std::string> names = listedNames(answer);
        if (answer.code == ResultCode::Success) getInstance()->listedFolders[dir] = names;
        for (const std::string& name : names) {
            if (queueAll) {
                getInstance()->downloadQueue.push_back(name);
            } else {
                getInstance()->checkResouceFile(name);
            }
        }
        callback(answer.code);
    });
}

void QvResouce::checkList(const WqVersion& version, const ResultCallback& callback, bool queueAll) {
    checkList(version.name, version.currentVersion, callback, queueAll);
}

void QvResouce::checkList(const std::string& dir, const ResultCallback& callback, bool queueAll) {
    checkList(dir, 0, callback, queueAll);
}

void QvResouce::checkPatch(const ResultCallback& callback) {
    const ValueMap params = {{"ver", QvSystem::getInstance()->param.patch.get()}};
    api::call("resouce/get_patch", params, [callback](const api::Answer& answer) {
        for (const Json& entry : json::items(answer["l"])) {
            const std::string name = json::getString(&entry, "f");
            if (name.empty()) continue;
            const auto action = static_cast<PatchAction>(json::getInt(&entry, "m"));
            if (action == PatchAction::Fetch) getInstance()->downloadQueue.push_back(name);
            if (action == PatchAction::Delete) removeFile(name);
        }
        if (const int version = answer.number("v"); version > 0) storeVersion(&QvSystemParam::patch, version);
        callback(answer.code);
    });
}

void QvResouce::checkListAndDownload(const std::string& dir, const ResultCallback& callback) {
    downloadCounter = 0;
    currentFolder = dir;
    downloadQueue.clear();
    const auto onListed = [callback](int code) {
        if (code == ResultCode::Success) {
            getInstance()->refetchIfIncomplete(callback);
        } else {
            callback(code);
        }
    };
    checkList(dir, onListed, true);
}

void QvResouce::refetchIfIncomplete(const ResultCallback& callback) {
    std::vector<std::string> listed = std::exchange(downloadQueue, {});
    for (const std::string& name : listed) checkResouceFile(name);
    if (downloadQueue.empty()) {
        callback(ResultCode::Success);
        return;
    }
    // Each file stays until its replacement has come whole, so that a fetch that fails loses nothing that was there;
    // what the server no longer lists goes once the whole folder has come.
    createDirectory(currentFolder);
    downloadQueue = listed;
    downloadAll(
        [callback, folder = currentFolder, listed = std::move(listed)](int code) {
            if (code == ResultCode::Success) {
                removeUnlisted(folder, listed);
                getInstance()->vouchAgain(folder, listed);
            }
            callback(code);
        },
        true);
}

// Files.

bool QvResouce::checkResouceFile(const std::string& name) {
    if (files::exists(name)) return true;
    downloadQueue.push_back(name);
    return false;
}

void QvResouce::download(int index, const ResultCallback& callback) {
    downloadFrom(downloadQueue, index, "resouce/get_master", callback);
}

void QvResouce::downloadAll(const ResultCallback& callback, bool restart) {
    if (restart) downloadCounter = 0;
    // A refused name is answered at once, so a long run of them would nest one call deep for each.
    downloadCounter = skipRefused(downloadQueue, downloadCounter);

    download(downloadCounter, [callback](int code) {
        if (code == ResultCode::FileWritten || code == ResultCode::Failed || code == ResultCode::NotOnServer) {
            ++getInstance()->downloadCounter;
            getInstance()->downloadAll(callback, false);
        } else {
            callback(code);
        }
    });
}

int QvResouce::skipRefused(const std::vector<std::string>& names, int index) {
    while (holds(names, index) && !isResourceFile(names[index])) ++index;
    return index;
}

int QvResouce::skipRefusedPackages(const std::vector<std::string>& names, int index) {
    while (holds(names, index) && !isPackageName(names[index])) ++index;
    return index;
}

void QvResouce::downloadFrom(const std::vector<std::string>& names, int index, const std::string& endpoint,
                             const ResultCallback& callback) {
    if (holds(names, index)) {
        _download(endpoint, names[index], callback);
    } else {
        callback(ResultCode::Success);
    }
}

void QvResouce::_download(const std::string& endpoint, const std::string& name, const ResultCallback& callback) {
    const bool isPackage = endpoint == kPackageEndpoint;
    // A package that took the place of a resource file would be kept unread, and then fail to unpack.
    if (!(isPackage ? isPackageName(name) : isResourceFile(name))) {
        callback(ResultCode::Failed);
        return;
    }
    ValueMap params = {{"file", Qv::MD5(QvSettings::get().request.fileSalt + name)}};
    HttpRequest request = QvHttp::makeRequestData(QvSystem::getHostResouce(), endpoint, params);
    // A package cannot write more than its limit, nor a file more than a package's entry may. A package goes to its
    // file as it comes, and is read when it is unpacked.
    const auto& limits = QvSettings::get().limits;
    request.answerLimit = (isPackage ? limits.packageMiB : limits.packageEntryMiB) * QvSettings::kBytesInMiB;
    // Only the status of a refusal is read.
    request.refusalLimit = limits.answerMiB * QvSettings::kBytesInMiB;
    if (isPackage && resourceFiles::makeFoldersFor(name)) request.saveTo = pathOf(name);
    QvHttp::getInstance()->send(std::move(request), [name, callback](const HttpResponse& response) {
        callback(storeDownload(name, response));
    });
}

// Folders.

std::vector<std::string> QvResouce::getResouceDirectory() {
    return {"001", "002", "004", "003", "005", "007", "008", "008/Png",
            "009", "011", "090", "091", "120", "200", "tmp"};
}

bool QvResouce::createDirectory(const std::string& name) {
    return isSafeName(name) && (files::directoryExists(pathOf(name)) || files::createDirectory(pathOf(name)));
}

bool QvResouce::createDirectoryAll() { return forEachFolder(createDirectory); }

bool QvResouce::removeDirectory(const std::string& name) {
    const std::string path = pathOf(name) + "/";
    return isSafeName(name) && files::directoryExists(path) && files::removeDirectory(path);
}

bool QvResouce::removeDirectoryAll() {
    // The versions go first: a wipe that is interrupted must not leave them vouching for files that are gone.
    Qv::removeFile(kVersionFile);
    Qv::removeFile(kPlacedFile);
    getInstance()->versionList.clear();
    storeVersion(&QvSystemParam::package, 0);
    return forEachFolder(removeDirectory);
}

void QvResouce::forgetDamaged(const std::string& name) {
    const std::string file = resourceFiles::normalName(name);
    if (!isDownloaded(file)) return;
    getInstance()->damagedBesidePairs.insert(folderOf(file));
    forget(file);
}

void QvResouce::forget(const std::string& file) {
    if (!isDownloaded(file)) return;
    const std::string folder = folderOf(file);
    getInstance()->damagedFolders.insert(folder);
    std::vector<WqVersion> stored;
    WqVersion::loadVersionFile(kVersionFile, stored);
    const auto isFolder = [&folder](const WqVersion& version) { return version.name == folder; };
    // A folder that has no version of its own comes in the packages, which the boot then fetches again.
    if (std::ranges::none_of(stored, isFolder)) getInstance()->forgetPackages();
    for (WqVersion& version : stored) {
        if (isFolder(version)) version.currentVersion = 0;
    }
    if (!stored.empty()) WqVersion::saveVersionFile(kVersionFile, stored);
    // Only once the versions vouch for it no more: a version left vouching for a file that is gone would never have
    // it fetched again, though the boot's count of what was placed would find it missing as well.
    files::remove(pathOf(file));
}

void QvResouce::forgetMismatched(const std::string& name, const std::string& partner) {
    const std::string file = resourceFiles::normalName(name);
    const std::string other = resourceFiles::normalName(partner);
    if (!isDownloaded(file)) return;
    Refetched refetched = loadRefetched();
    const auto isRecorded = [&refetched](const std::string& each) { return refetched.contains(each); };
    const std::optional<std::string> vouching = vouchingVersionOf(folderOf(file));
    // Forgotten already, and fetched again since in this session: they are what the server has. Not yet recorded,
    // they are forgotten, and recorded when they are found at odds at the version that brings them.
    if (!vouching) {
        if (isRecorded(file) || isRecorded(other)) return;
        forget(file);
        forget(other);
        return;
    }
    // Either may be read first, the next time as well.
    const auto isRecordedAs = [&](const std::string& each, const std::string& version) {
        const auto earlier = refetched.find(each);
        return earlier != refetched.end() && earlier->second == version;
    };
    if (isRecordedAs(file, *vouching) || isRecordedAs(other, *vouching)) return;
    // Recorded first, so that the fetch that brings them again at this version can tell that it has. Recorded but
    // still vouched for, they were not forgotten after all, as when the game ended between the two: now they are.
    const std::string toFetch = *vouching + std::string(kToFetch);
    if (!isRecordedAs(file, toFetch) && !isRecordedAs(other, toFetch)) {
        refetched[file] = toFetch;
        if (isDownloaded(other)) refetched[other] = toFetch;
        saveRefetched(refetched);
    }
    forget(file);
    forget(other);
}

void QvResouce::vouchAgain(const std::string& folder, const std::vector<std::string>& listed) {
    // Another file of it found damaged in this session keeps it stale, as it may have been found after this fetch.
    if (damagedBesidePairs.contains(folder)) return;
    const auto known = std::ranges::find(versionList, folder, &WqVersion::name);
    if (known == versionList.end() || known->newVersion.get() == 0) return;
    const auto isListed = [](const std::string& name) { return !isResourceFile(name) || files::exists(pathOf(name)); };
    if (!std::ranges::all_of(listed, isListed)) return;
    std::vector<WqVersion> stored;
    WqVersion::loadVersionFile(kVersionFile, stored);
    const auto own = std::ranges::find(stored, folder, &WqVersion::name);
    if (own == stored.end() || own->currentVersion.get() != 0) return;
    // Only when all that made it stale is an atlas forgotten at the version that the server still has.
    const auto isOfFolder = [&folder](const std::string& file) { return folderOf(file) == folder; };
    if (!markFetched("folder " + std::to_string(known->newVersion.get()), isOfFolder)) return;
    Placed placed = loadPlaced();
    placed[folder] = presentOf(listed);
    savePlaced(placed);
    own->currentVersion = known->newVersion.get();
    WqVersion::saveVersionFile(kVersionFile, stored);
}

void QvResouce::forgetPackages() {
    // Those that this boot unpacks may have been unpacked before the damage was found.
    offeredPackageVersion.reset();
    storeVersion(&QvSystemParam::package, 0);
}

void QvResouce::removeFile(const std::string& name) {
    if (!isResourceFile(name)) return;
    // A patch takes it out of what was placed as well, so that the boot does not count it as missing.
    Placed placed = loadPlaced();
    const std::string file = normalName(name);
    bool listed = false;
    for (auto& [folder, names] : placed) listed = std::erase(names, file) > 0 || listed;
    if (listed) savePlaced(placed);
    if (files::exists(pathOf(name))) files::remove(pathOf(name));
}
