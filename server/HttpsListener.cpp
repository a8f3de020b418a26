#include "server/HttpsListener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <thread>

#include "server/ConnectionPool.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestRequest = 512 * 1024;
constexpr int kWrongMethod = 405;
constexpr int kTimedOut = 408;
constexpr int kTooLarge = 413;

HttpRequest convert(const httplib::Request& request) {
    return {.isPost = request.method == "POST",
            .path = request.path.empty() ? "" : request.path.substr(1),
            .nonce = request.get_header_value("ACCESS-NONCE"),
            .signature = request.get_header_value("ACCESS-SIGNATURE"),
            .protocol = request.get_header_value("ACCESS-PROTOCOL"),
            .page = request.get_param_value("page"),
            .peer = request.remote_addr,
            .abandoned = ConnectionPool::abandoned};
}

void fill(httplib::Response& response, const HttpResponse& answer) {
    ConnectionPool::answerReady();
    if (ConnectionPool::closing()) response.set_header("Connection", "close");
    response.status = answer.status;
    if (answer.cutAfter >= answer.body.size()) {
        response.set_content(answer.body, answer.type);
        return;
    }
    // The whole length is promised, so the client sees a failed transfer.
    const auto breakOff = [start = answer.body.substr(0, answer.cutAfter)](size_t, size_t, httplib::DataSink& sink) {
        if (!start.empty()) sink.write(start.data(), start.size());
        return false;
    };
    response.set_content_provider(answer.body.size(), answer.type, breakOff);
}

/// The status for a request that is refused before its body is read, or 0.
int refusalBeforeBody(const httplib::Request& request) {
    constexpr size_t kMostDigits = 9;
    // The library would gather a chunked body of any size in memory.
    if (request.method != "GET" && request.method != "POST") return kWrongMethod;
    const size_t lengths = request.get_header_value_count("Content-Length");
    if (lengths == 0) return 0;
    // The library would read "-1" as the largest number, and take the first of two lengths that differ.
    const std::string length = request.get_header_value("Content-Length");
    for (size_t other = 1; other < lengths; ++other) {
        if (request.get_header_value("Content-Length", other) != length) return http::kBadRequest;
    }
    if (length.empty() || length.find_first_not_of("0123456789") != std::string::npos) return http::kBadRequest;
    return length.size() > kMostDigits || std::stoul(length) > kLargestRequest ? kTooLarge : 0;
}

httplib::Server::HandlerResponse checkBeforeBody(const httplib::Request& request, httplib::Response& response) {
    ConnectionPool::requestRead();
    const int refusal = refusalBeforeBody(request);
    if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
    // The body stays unread, so nothing after it on the connection could be told apart from it.
    ConnectionPool::closeAfterAnswer();
    response.set_header("Connection", "close");
    response.status = refusal;
    return httplib::Server::HandlerResponse::Handled;
}

void watchHandshake(const SSL* connection, int where, int) {
    if ((where & SSL_CB_HANDSHAKE_START) != 0) ConnectionPool::handshakeStarted(SSL_get_fd(connection));
    if ((where & SSL_CB_HANDSHAKE_DONE) != 0) ConnectionPool::handshakeFinished();
}

/// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpsListener::HttpsListener(const CertificateFiles& files, int port, const ConnectionLimits& limits,
                             const Handler& handler)
    : server(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())) {
    if (!server->is_valid()) throw std::runtime_error("cannot use " + files.certificate.string());
    server->new_task_queue = [limits] { return new ConnectionPool(limits); };
    SSL_CTX_set_info_callback(server->ssl_context(), watchHandshake);
    server->set_socket_options([this](socket_t socket) {
        reuseAddressOnly(socket);
        listeningSocket = socket;
    });
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(limits.requestsPerConnection);
    server->set_keep_alive_timeout(limits.idleSeconds);
    // Each read and write alone: a body that stops arriving is answered with 408 after this. The pool's watchdog
    // bounds the whole, for a client that sends or takes a byte now and then.
    server->set_read_timeout(limits.requestSeconds);
    server->set_write_timeout(limits.answerSeconds);
    server->set_payload_max_length(kLargestRequest);
    server->set_pre_routing_handler(checkBeforeBody);
    server->set_logger([](const httplib::Request&, const httplib::Response&) { ConnectionPool::answered(); });

    server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        ConnectionPool::requestComplete();
        fill(response, handler(convert(request)));
    });
    // Read here, since the library would take a body without a content type for a form and limit it as one.
    server->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& readBody) {
        HttpRequest converted = convert(request);
        if (request.is_multipart_form_data()) {
            ConnectionPool::requestComplete();
            ConnectionPool::closeAfterAnswer();
            fill(response, {http::kBadRequest});
            return;
        }
        // The library would wait for the end of the connection as the end of a body that has no length.
        const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        bool tooLarge = false;
        const bool whole = !hasBody || readBody([&](const char* bytes, size_t size) {
            converted.body.append(bytes, size);
            tooLarge = converted.body.size() > kLargestRequest;
            return !tooLarge;
        });
        ConnectionPool::requestComplete();
        // A body that stopped arriving, or did not end where its length said.
        if (!whole) ConnectionPool::closeAfterAnswer();
        fill(response, whole ? handler(converted) : HttpResponse{tooLarge ? kTooLarge : kTimedOut});
    });

    boundPort = port == 0 ? server->bind_to_any_port(kLoopback) : server->bind_to_port(kLoopback, port) ? port : -1;
    if (boundPort < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's backlog of 5 would turn away clients that connect at the same moment.
    listen(listeningSocket, SOMAXCONN);
}

HttpsListener::~HttpsListener() = default;

void HttpsListener::run() { server->listen_after_bind(); }

void HttpsListener::stop() {
    constexpr auto kPause = std::chrono::milliseconds(1);
    while (!server->is_running()) std::this_thread::sleep_for(kPause);
    server->stop();
}

}  // namespace server
