#pragma once

#include <cstdint>
#include <string>

#include "process/ChildProcess.h"

/// The local server in test mode, on a free port, for as long as this object lives.
class LocalServer {
public:
    /// Returns once the server listens, having written the project's settings, turned to this server, to
    /// `clientSettings`. Throws `std::runtime_error` when it does not start. Without a content folder it serves the
    /// sample game's.
    LocalServer(const std::string& stateFolder, std::uint32_t seed, const std::string& clientSettings,
                const std::string& contentFolder = {});

private:
    ChildProcess process;
};
