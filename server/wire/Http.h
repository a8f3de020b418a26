#pragma once

#include <functional>
#include <string>

namespace server {

namespace http {
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;
constexpr int kServerError = 500;
}  // namespace http

/// As much of an HTTP request as the server reads.
struct HttpRequest {
    bool isPost = true;
    std::string path;  ///< without the leading slash
    std::string body = {};
    std::string nonce = {};
    std::string signature = {};
    std::string protocol = {};
    std::string page = {};  ///< the query parameter
    /// The address that the request came from. Guards that count by sender count by this.
    std::string peer = "127.0.0.1";
    /// Whether nobody will take the answer any more: the client has closed its connection, or the connection must
    /// make room for another. A request that waits gives up then. Never, when empty.
    std::function<bool()> abandoned = {};

    bool givenUp() const { return abandoned && abandoned(); }
};

struct HttpResponse {
    int status = http::kOk;
    std::string body = {};
    std::string type = "application/octet-stream";
    /// When below the body's size, the connection is broken off after this many bytes.
    size_t cutAfter = std::string::npos;
};

}  // namespace server
