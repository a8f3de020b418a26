// Keeping every file of the sample content as the boot's download does, each read as the game reads its kind first,
// against keeping the same files unread: what the reading costs. Each file is written, flushed and put in place. The
// aim is at most 2.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScratchHome.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Files.h"
#include "frame/QvSettings.h"
#include "net/ResourceFiles.h"
#include "support/Ratio.h"

namespace {

using namespace eng;

struct Download {
    std::string name;
    std::string bytes;
};

/// What the server hands out: the files of every folder, which are also all that its packages hold.
std::vector<Download> servedFiles() {
    const std::filesystem::path served = std::filesystem::path(QUENTHAL_CONTENT) / "server/resources";
    std::vector<Download> downloads;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(served)) {
        if (!entry.is_regular_file()) continue;
        downloads.push_back({entry.path().lexically_relative(served), files::readText(entry.path())});
    }
    return downloads;
}

void keep(const std::vector<Download>& downloads, bool read) {
    for (const Download& download : downloads) {
        if (read && !resourceFiles::reads(download.name, download.bytes)) {
            throw std::runtime_error(download.name + " does not read");
        }
        if (!files::write(resourceFiles::pathOf(download.name), download.bytes)) {
            throw std::runtime_error("cannot keep " + download.name);
        }
    }
}

void downloadKeep(benchmark::State& state) {
    QvSettings::load(QUENTHAL_SETTINGS);
    const bench::ScratchHome home;
    const std::string& key = QvSettings::get().asset.textureKey;
    for (int part = 0; part < 4; ++part) textures::setKeyPart(part, std::stoul(key.substr(part * 8, 8), nullptr, 16));

    const std::vector<Download> downloads = servedFiles();
    for (const Download& download : downloads) resourceFiles::makeFoldersFor(download.name);
    state.counters["files"] = static_cast<double>(downloads.size());
    bench::compare(state, {.work = [&] { keep(downloads, true); }}, {.work = [&] { keep(downloads, false); }});
}

BENCHMARK(downloadKeep)->Name("download-keep")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
