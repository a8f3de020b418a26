#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Whole lines, "Name: value".
    std::string body;
    /// The most bytes of the answer's body that are taken, 0 for no bound. The transfer ends as soon as an answer is
    /// known to pass it, by its length or by what has arrived.
    std::uint64_t answerLimit = 0;
    /// When not empty, the body of an answer with status 200 is written to this file as it arrives, in place of
    /// `body`, so that it is never held whole; the file is replaced only when the answer has arrived whole.
    std::string saveTo{};
    /// As `answerLimit`, for the body of an answer whose status is not 200, where it is the lower, 0 for no bound of
    /// its own: a caller that keeps a large answer in a file has no use for a large refusal, which would be held.
    std::uint64_t refusalLimit = 0;
};

struct HttpResponse {
    bool succeeded = false;  ///< The whole answer arrived, whatever its status.
    int status = 0;          ///< 0 when none was received.
    std::string body;
    /// The answer passed the request's limit: it has not succeeded, and its body is empty.
    bool tooLarge = false;
    /// The body is in the request's file. An answer that did not succeed has left the file as it was.
    bool saved = false;
};

namespace http {

using Callback = std::function<void(const HttpResponse&)>;

/// Calls back exactly once, on the main loop, never inside this call.
void send(HttpRequest request, Callback callback);
/// Blocks until the transfer has ended. For tools; the game must not hold up its frames.
HttpResponse sendAndWait(HttpRequest request);
/// Whether any callback is still to come.
bool isBusy();
/// A PEM file whose certificates are trusted in place of the system's; empty for the system's.
void setTrustedCertificate(const std::string& path);
/// How long a transfer may receive nothing before it fails; 30 seconds unless set. For transfers sent later.
void setStallLimit(std::chrono::seconds limit);
/// Blocks until every transfer has ended. The next frame then takes the answers in order of sending, so that a driven
/// run repeats frame for frame.
void waitUntilIdle();
/// Ends the transfers and drops their callbacks. A later `send` starts afresh.
void shutDown();
/// Answers requests in place of the network, still through the main loop; empty to restore the network.
void setTransport(std::function<HttpResponse(const HttpRequest&)> transport);

}  // namespace http
}  // namespace eng
