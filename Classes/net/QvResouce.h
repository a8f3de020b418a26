#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/store/WqVersion.h"
#include "engine/platform/Files.h"
#include "frame/TSingleton.h"
#include "net/ResultCode.h"

/// The resource downloader: learns from the server which packages and files the device lacks, and fetches them into
/// the resource path. Names are relative to that path; one that does not name a file of the resource folders is
/// refused everywhere.
class QvResouce : public TSingleton<QvResouce> {
public:
    using UnpackCallback = std::function<void(int code, int count)>;

    static bool releaseAll();

    /// Appends the packages that the device lacks to `packageList`. Their version is stored once `openPackage` has
    /// unpacked every one of them whole, apart from those whose names are refused.
    void checkPackage(const ResultCallback& callback);
    /// Keeps the packages to this game until `releasePackages`: false while another game on the same home has them,
    /// which it may fetch, unpack and remove meanwhile. True as well when no game can have them, as when the hold
    /// cannot be made on a full disk: the downloads then fail with their own error.
    bool holdPackages();
    void releasePackages();
    /// Reports as `_download`; 200 at once for an index past the end.
    void downloadPackage(int index, const ResultCallback& callback);
    /// Unpacks on a worker, and reports on the main loop: `EntryWritten` with the running count for each file, and then
    /// `PackageDone`, or `Failed` when the archive cannot be unpacked whole; only 200, at once, for an index past the
    /// end. It first sweeps the drafts that an interruption left, so nothing else of this game may be writing then.
    void openPackage(int index, const UnpackCallback& callback);

    /// Fills `versionList`, in which the folders that differ on the server are not latest.
    void checkVersion(const ResultCallback& callback);
    /// Queues the files that the server lists for a folder: all of them, or only those that are missing.
    void checkList(const std::string& dir, int ver, const ResultCallback& callback, bool queueAll);
    void checkList(const WqVersion& version, const ResultCallback& callback, bool queueAll);
    void checkList(const std::string& dir, const ResultCallback& callback, bool queueAll);
    void checkPatch(const ResultCallback& callback);
    /// Records the server's folder versions as those on the device, and what the folders fetched whole placed.
    void updateVersion();
    /// Has the boot fetch again each folder, and the packages, of which a file that they placed is missing.
    static void forgetIncomplete();
    /// Fetches the whole folder anew when any of its files is missing, each file taking the place of the one that was
    /// there once it has come whole; 200 when nothing is left to fetch.
    void checkListAndDownload(const std::string& dir, const ResultCallback& callback);

    /// Whether the file is on the device; if not, it is queued.
    bool checkResouceFile(const std::string& name);
    /// Fetches one queued file. Reports as `_download`; 200 at once for an index past the end.
    void download(int index, const ResultCallback& callback);
    /// Walks the queue, from its start or from where the last walk stopped, and ends with 200. Files that are not on
    /// the server or cannot be written are skipped; any other failure stops the walk and is reported.
    void downloadAll(const ResultCallback& callback, bool restart);
    /// Reports `FileWritten`, `Failed`, `NoResponse`, `Unreadable` for a file that the game could not read or that is
    /// longer than its limit, or the HTTP status of a refusal.
    void _download(const std::string& endpoint, const std::string& name, const ResultCallback& callback);
    /// The first index from `index` on whose name may be fetched, or the end of the list: a refused name is refused at
    /// once, and would be refused again however often it were asked for.
    static int skipRefused(const std::vector<std::string>& names, int index);
    /// As `skipRefused`, for the names of packages.
    static int skipRefusedPackages(const std::vector<std::string>& names, int index);

    /// The resource folders, parents first.
    static std::vector<std::string> getResouceDirectory();
    /// True when the folder exists afterwards.
    static bool createDirectory(const std::string& name);
    static bool createDirectoryAll();
    /// False when there was no such folder.
    static bool removeDirectory(const std::string& name);
    /// Also forgets the folder and package versions, so that the next boot fetches everything again.
    static bool removeDirectoryAll();
    static void removeFile(const std::string& name);
    /// For a downloaded file that does not read where the game uses it: removes it, and counts its folder as changed,
    /// or its packages when the folder comes in them, so that the next boot fetches it again. A file that ships with
    /// the game is left alone.
    static void forgetDamaged(const std::string& name);
    /// For two downloaded files that read but do not agree: forgets both as damaged, unless they were fetched again
    /// for it already at the version that vouches for them now, when fetching them again would bring the same. A folder
    /// that the game fetches whole again in the same session, at that version and with nothing else of it damaged, is
    /// current again.
    static void forgetMismatched(const std::string& name, const std::string& partner);

    std::vector<std::string> downloadQueue;
    std::vector<std::string> packageList;
    std::vector<WqVersion> versionList;

private:
    void downloadFrom(const std::vector<std::string>& names, int index, const std::string& endpoint,
                      const ResultCallback& callback);
    void mergeVersions(const Json* serverVersions);
    void refetchIfIncomplete(const ResultCallback& callback);
    void storePackageVersionIfComplete();
    /// Has the next boot fetch and unpack every package again.
    void forgetPackages();
    /// Removes the file, and counts its folder, or the packages, as changed.
    static void forget(const std::string& file);
    /// For a folder fetched whole: has its version vouch for it again when it was forgotten only for atlases at odds,
    /// at the version that the server has.
    void vouchAgain(const std::string& folder, const std::vector<std::string>& listed);

    int downloadCounter = 0;
    std::string currentFolder;
    std::optional<int> offeredPackageVersion;
    std::unique_ptr<files::Hold> packageHold;
    std::set<std::string> unpackedPackages;
    std::vector<std::string> placedByPackages;
    /// The folders whose lists this boot fetched, with what they list.
    std::map<std::string, std::vector<std::string>> listedFolders;
    /// Stay stale through `updateVersion`, since the file may have been found damaged after its folder was listed.
    std::set<std::string> damagedFolders;
    /// The folders of which a file was found damaged in this session, not counting atlases at odds with their textures.
    std::set<std::string> damagedBesidePairs;
};
