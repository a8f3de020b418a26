// The replacement of 200 small files together, as a package's entries are written, against the same files each written
// and flushed on its own. On a disk (the temporary folder's) the aim is at most 0.5; in memory the two are alike.

#include <unistd.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "support/Ratio.h"

using namespace eng;

namespace {

constexpr int kFiles = 200;

files::Source pieceOf(const std::string& bytes) {
    return [&bytes, given = false]() mutable -> std::optional<std::string_view> {
        return std::exchange(given, true) ? "" : bytes;
    };
}

void fileReplacement(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path() / "quenthal-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    const std::string content(600, 'x');
    const auto pathOf = [&](int file) { return folder + "/" + std::to_string(file); };

    const auto together = [&] {
        files::Replacement replacement;
        for (int file = 0; file < kFiles; ++file) replacement.add(pathOf(file), pieceOf(content));
        if (!replacement.commit()) throw std::runtime_error("the files cannot be written");
    };
    const auto eachAlone = [&] {
        for (int file = 0; file < kFiles; ++file) {
            if (!files::write(pathOf(file), pieceOf(content))) throw std::runtime_error("a file cannot be written");
        }
    };
    bench::compare(state, {.work = together}, {.work = eachAlone});
    files::removeDirectory(folder);
}

BENCHMARK(fileReplacement)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
