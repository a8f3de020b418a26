#include "server/HttpsListener.h"

#include <httplib.h>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestRequest = 512 * 1024;
constexpr int kWrongMethod = 405;
constexpr int kTooLarge = 413;
constexpr size_t kRequestsPerConnection = 10000;
constexpr size_t kConnections = 16;

HttpRequest convert(const httplib::Request& request) {
    return {.isPost = request.method == "POST",
            .path = request.path.empty() ? "" : request.path.substr(1),
            .nonce = request.get_header_value("ACCESS-NONCE"),
            .signature = request.get_header_value("ACCESS-SIGNATURE"),
            .protocol = request.get_header_value("ACCESS-PROTOCOL"),
            .page = request.get_param_value("page")};
}

void fill(httplib::Response& response, const HttpResponse& answer) {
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

/// Before the body is read: the library would gather a chunked one of any size in memory.
httplib::Server::HandlerResponse refuseOtherMethods(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
    response.status = kWrongMethod;
    return httplib::Server::HandlerResponse::Handled;
}

/// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpsListener::HttpsListener(const CertificateFiles& files, int port, const Handler& handler)
    : server(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())) {
    if (!server->is_valid()) throw std::runtime_error("cannot use " + files.certificate.string());
    server->new_task_queue = [] { return new httplib::ThreadPool(kConnections); };
    server->set_socket_options(reuseAddressOnly);
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(kRequestsPerConnection);
    server->set_payload_max_length(kLargestRequest);
    server->set_pre_routing_handler(refuseOtherMethods);

    server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        fill(response, handler(convert(request)));
    });
    // Read here, since the library would take a body without a content type for a form and limit it as one.
    server->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& readBody) {
        HttpRequest converted = convert(request);
        const bool whole = !request.is_multipart_form_data() && readBody([&converted](const char* bytes, size_t size) {
            converted.body.append(bytes, size);
            return converted.body.size() <= kLargestRequest;
        });
        fill(response, whole ? handler(converted) : HttpResponse{kTooLarge});
    });

    boundPort = port == 0 ? server->bind_to_any_port(kLoopback) : server->bind_to_port(kLoopback, port) ? port : -1;
    if (boundPort < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

HttpsListener::~HttpsListener() = default;

void HttpsListener::run() { server->listen_after_bind(); }

}  // namespace server
