#pragma once

#include <filesystem>

namespace server {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// The self-signed certificate for the loopback address in this folder, made if it is not there yet.
/// Throws std::runtime_error when it cannot be written.
CertificateFiles ensureCertificate(const std::filesystem::path& folder);

}  // namespace server
