#pragma once

#include <filesystem>
#include <string>

namespace server {

/// How many connections may be open, and how long one may take over each part of its work. See docs/protocol.md.
struct ConnectionLimits {
    int connections = 256;
    int handshakeSeconds = 5;
    /// The wait for the next request on a kept connection.
    int idleSeconds = 5;
    /// For the whole of a request, once the idle wait is over.
    int requestSeconds = 10;
    /// For the client to take the whole answer.
    int answerSeconds = 30;
    int requestsPerConnection = 1000;
};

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
    /// Each has its default when the file leaves it out.
    ConnectionLimits limits;
};

}  // namespace server
