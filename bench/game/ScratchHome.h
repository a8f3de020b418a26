#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace bench {

/// A writable folder of the benchmark's own over the packed content, removed with it.
class ScratchHome {
public:
    ScratchHome() {
        std::filesystem::create_directories(path);
        eng::files::setRoots(QUENTHAL_CONTENT, path.string());
    }
    ~ScratchHome() { std::filesystem::remove_all(path); }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quenthal-bench-" + std::to_string(getpid()) + "/");
};

}  // namespace bench
