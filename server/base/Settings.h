#pragma once

#include <filesystem>
#include <string>

namespace server {

/// The server's share of the settings file.
struct Settings {
    /// Throws std::runtime_error naming the setting that is missing or malformed.
    static Settings load(const std::filesystem::path& file);

    int port = 0;
    std::string tokenWord;
    std::string signatureSalt;
    std::string nonceSeparator;
    std::string pathSeparator;
    std::string saltSeparator;
    std::string keyFirstPart;
    std::string keySeparator;
    std::string keySecondPart;
    std::string vector;  ///< 16 raw bytes
    std::string responseKey;
    std::string responseSalt;
    std::string fileSalt;
    std::string accessKeySalt;
    std::string receiptKey;
    std::string veteranTransferId;
    std::string veteranTransferPassword;
};

}  // namespace server
