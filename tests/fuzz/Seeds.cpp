// usage: fuzz-seeds FOLDER [TARGET...]
// Writes the seeds of each target to FOLDER/TARGET. Fails when a reader refuses one: a target that no longer gets past
// its envelope would find nothing, however long it ran.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Files.h"
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"

namespace {

bool writeSeeds(const fuzz::Target& target, const std::string& folder) {
    fuzz::resetGame();
    const fuzz::Inputs seeds = target.makeSeeds();
    files::removeDirectory(folder);
    bool sound = files::createDirectory(folder) && !seeds.empty();
    for (int index = 0; const std::string& seed : seeds) {
        const std::string path = fmt::format("{}/{}", folder, index++);
        fuzz::resetGame();
        if (files::write(path, seed) && target.read(seed)) continue;
        fmt::print(stderr, "{} is refused\n", path);
        sound = false;
    }
    fmt::print(stderr, "{}: {} seeds\n", target.name, seeds.size());
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: fuzz-seeds FOLDER [TARGET...]\n");
        return EXIT_FAILURE;
    }
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) std::ranges::transform(fuzz::kTargets, std::back_inserter(names), &fuzz::Target::name);

    const fuzz::Sandbox sandbox;
    bool sound = true;
    for (const std::string& name : names) {
        sound = writeSeeds(fuzz::targetNamed(name), std::string(argv[1]) + "/" + name) && sound;
    }
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
