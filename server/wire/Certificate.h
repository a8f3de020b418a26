#pragma once

#include <filesystem>
#include <string>

namespace server {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// The self-signed certificate for the loopback address in this folder, made if it is not there yet.
/// Throws std::runtime_error when it cannot be written.
CertificateFiles ensureCertificate(const std::filesystem::path& folder);

/// The secret from which the tokens are derived, kept in this folder beside the certificate's key and made at first
/// start. Throws std::runtime_error when it cannot be read or written.
std::string ensureTokenKey(const std::filesystem::path& folder);

}  // namespace server
